/*
 * Lets the timeline's playhead choose between two modes in each frame: before the end the
 * snapshots drive the entities, and at the end new snapshots are added. OnFrame looks at the grab
 * first, then plays back or records, and last lets a running rework write into the same snapshot
 * list. Playback makes bodies kinematic through _physics, so StopPlayback has to run before
 * recording goes on. The configuration decides through Refresh whether the panel exists.
 */
#include "game/interaction/recorder/animation_recorder_controller.h"

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/shell/config/global_config_controller.h"

using Game::Core::PhysicalEntity2D;

bool AnimationRecorderController::IsEnabled() {
    // Looks again on each call, since the configuration controller may turn up late. FindConfig
    // leaves either it or the fallback set, so one of the two can be read.
    FindConfig();
    return (_configController ? _configController->Data() : *_fallbackConfigData).IsAnimationRecorderEnabled;
}

bool AnimationRecorderController::IsRecordingActive() const {
    return !_isPlayback && _recorderTimeline && _recorderTimeline->State() == TimelineState::Play;
}

Ref<PhysicalEntity2D> AnimationRecorderController::TryGetEntityById(int instanceId) {
    const Ref<SceneObject> object = engine::Scene::Current().WithId(instanceId);
    return object && object->IsActive() ? object->Get<PhysicalEntity2D>() : nullptr;
}

void AnimationRecorderController::FindConfig() {
    if (_configController) return;
    _configController = GlobalConfigController::TryGetInstance();
    if (_configController) {
        _configController->Updated.Add(this, &AnimationRecorderController::Refresh);
    } else if (!_fallbackConfigData) {
        _fallbackConfigData = GlobalConfigSO::BaseData();
    }
}

void AnimationRecorderController::OnDisable() {
    if (_configController) _configController->Updated.Remove(this);
    _configController = nullptr;
}

void AnimationRecorderController::Refresh() {
    if (IsEnabled()) {
        CreatePanel();
    } else {
        RemovePanel();
    }
}

void AnimationRecorderController::CreatePanel() {
    if (_animationRecorderInstance || !_animationRecorderPrefab) return;
    _animationRecorderInstance = _animationRecorderPrefab->Instantiate({.Parent = _animationRecorderParent});
    ResolveTimeline();
}

void AnimationRecorderController::RemovePanel() {
    if (!_animationRecorderInstance) return;
    // Needs the timeline, whose current time is handed to WriteForward, so it comes before the
    // references are dropped.
    EndRework();
    StopPlayback();
    // The only button that brings the interface back goes with the panel.
    if (_recorderTimeline && _recorderTimeline->IsHidden()) _recorderTimeline->HideUI();
    engine::Destroy(_animationRecorderInstance);
    _animationRecorderInstance = nullptr;
    _recorderTimeline = nullptr;
    _nextRecordTime.reset();
}

void AnimationRecorderController::ResolveTimeline() {
    _recorderTimeline = _animationRecorderInstance
                            ? _animationRecorderInstance->GetInChildren<RecorderTimeline>(Inactive::Include)
                            : engine::Find<RecorderTimeline>();
}

void AnimationRecorderController::OnFrame() {
    if (!IsEnabled()) return;
    if (!_recorderTimeline) ResolveTimeline();
    if (!_recorderTimeline) return;

    TrackGrab();
    const float time = _recorderTimeline->CurrentTime();
    if (_recorderTimeline->IsBeforeEnd()) {
        PlayBack(time);
    } else {
        StopPlayback();
        if (!_rework) Record(time);
    }
    if (_rework) _rework->WriteUpTo(time, _snapshots);
}

void AnimationRecorderController::Record(float time) {
    if (_recorderTimeline->State() != TimelineState::Play) {
        _nextRecordTime.reset();
        return;
    }
    if (!_nextRecordTime) {
        if (_snapshots.empty()) _snapshots.push_back(TakeSnapshot(0.0f));
        // Starts no earlier than the playhead, so a gap is not filled. With an interval of 0.1, a
        // last snapshot at 2.0 and the playhead at 5.0, the next is due at 5.0, not 2.1.
        _nextRecordTime = std::max(_snapshots.back().Time() + RecordInterval, time);
    }
    // The reference advances the stored time, so progress lasts between frames. At an interval of
    // 0.1 with 2.1 due, a frame that arrives at 2.35 adds 2.1, 2.2 and 2.3, all with the poses of
    // this frame.
    for (float& next = *_nextRecordTime; next <= time; next += RecordInterval) _snapshots.push_back(TakeSnapshot(next));
}

AnimationRecorderSnapshot AnimationRecorderController::TakeSnapshot(float time) {
    FindActiveEntities(_entities);
    _roots.Note(_entities, time);
    AnimationRecorderSnapshot snapshot(time, _entities.size());
    for (const Ref<PhysicalEntity2D>& entity : _entities) snapshot.Put(AnimationRecorderEntitySnapshot::Of(*entity));
    return snapshot;
}

void AnimationRecorderController::PlayBack(float time) {
    _nextRecordTime.reset();
    _isPlayback = true;
    _physics.StopBalances();
    if (_snapshots.empty()) return;

    FindActiveEntities(_entities);
    _roots.Note(_entities, time);
    // The list holds active entities only, so it is taken again once hidden ones have been shown.
    if (_roots.ShowThoseAt(time)) FindActiveEntities(_entities);

    const EntityList held = _rework && _grabbedEntity ? ConnectedEntities(*_grabbedEntity) : EntityList{};
    SuspendBodies(held);
    // At a speed of 12, a 0.02 s frame gives a share of 0.24; a 0.1 s frame would give 1.2 and is
    // held to 1, so that poses do not overshoot.
    const float share = engine::Clamp01(Time::Delta() * _playbackLerpSpeed);
    _replay.Ease(_entities, held, _snapshots[ClosestSnapshot(_snapshots, time)], share);
}

void AnimationRecorderController::SuspendBodies(const EntityList& held) {
    for (const Ref<PhysicalEntity2D>& entity : _entities) {
        if (!entity->Body) continue;
        const bool isHeld = std::ranges::find(held, entity) != held.end();
        // The grabbed body stays with physics so that it can be posed, its attached ones only when
        // they are overwritten too. The rest must be kinematic, or forces would pull them off the
        // replay.
        if (isHeld && (entity == _grabbedEntity || _overwriteConnectedEntities)) {
            _physics.Resume(*entity->Body);
        } else {
            _physics.MakeKinematic(*entity->Body);
        }
    }
}

// A quick drag reaches the end without passing the time of every hidden item, which would then be lost.
void AnimationRecorderController::StopPlayback() {
    // Runs in each frame at the end, and the flag lets only the first call after playback restore
    // things.
    if (!std::exchange(_isPlayback, false)) return;
    _roots.ShowAll();
    _physics.RestoreBalances();
    _physics.RestoreBodies();
}

void AnimationRecorderController::ClearSnapshots() {
    _snapshots.clear();
    _nextRecordTime.reset();
    EndRework();
    _roots.Forget();
    _physics.RestoreBalances();
}

void AnimationRecorderController::TrackGrab() {
    if (!_entityControls) _entityControls = engine::Find<PhysicalEntityControls>();
    if (!_entityControls) return;

    const bool isHolding = _entityControls->HasGrab && _entityControls->entity;
    const Ref<PhysicalEntity2D> grabbed = isHolding ? _entityControls->entity : nullptr;
    if (grabbed == _grabbedEntity) return;
    EndRework();
    if (grabbed) BeginRework(*grabbed);
}

void AnimationRecorderController::BeginRework(PhysicalEntity2D& entity) {
    // Set before the checks, so that TrackGrab sees no change in the next frame and does not retry
    // a refused grab.
    _grabbedEntity = entity;
    if (!_recorderTimeline->IsBeforeEnd() || !entity.Body) return;
    // Playback may already have made the body kinematic, so the type it had before is what counts.
    if (_physics.OriginalType(*entity.Body) != engine::BodyType::Dynamic) return;
    const Rework::Options options{_overwriteConnectedEntities, _overwriteLinearDrag, _overwriteAngularDrag};
    _rework.emplace(entity, options, _physics, *_recorderTimeline);
}

void AnimationRecorderController::EndRework() {
    _grabbedEntity = nullptr;
    if (!_rework) return;
    _rework->WriteForward(_recorderTimeline ? _recorderTimeline->CurrentTime() : 0.0f, _snapshots);
    _rework->End();
    _rework.reset();
}
