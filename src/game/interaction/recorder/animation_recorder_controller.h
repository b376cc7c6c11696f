#pragma once

#include <optional>
#include <vector>

#include "game/interaction/recorder/pose_replay.h"
#include "game/interaction/recorder/recorded_roots.h"
#include "game/interaction/recorder/rework.h"
#include "game/interaction/recorder/suspended_physics.h"
#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"

class GlobalConfigController;
class PhysicalEntityControls;
struct GlobalConfigData;

// Records how every entity in the room moves while the timeline plays at its end, and plays that back while the
// playhead is before the end. An entity that is grabbed during playback reworks the recording. Nothing is saved.
class AnimationRecorderController : public SceneSingleton<AnimationRecorderController> {
public:
    // The panel, with a RecorderTimeline somewhere in it.
    Ref<engine::Template> _animationRecorderPrefab;
    Ref<SceneObject> _animationRecorderParent;
    // How fast playback closes in on the recorded poses, per second.
    float _playbackLerpSpeed = 12.0f;
    // For a limb that is posed by itself.
    float _overwriteLinearDrag = 12.0f;
    float _overwriteAngularDrag = 12.0f;

    // The configuration's switch, where Component::IsEnabled is the component's own.
    bool IsEnabled();
    // Shows or removes the panel to match that switch. The recording stays.
    void Refresh();

    const std::vector<AnimationRecorderSnapshot>& Snapshots() const { return _snapshots; }
    void ClearSnapshots();

    bool IsPlaybackActive() const { return _isPlayback; }
    bool IsOverwriteActive() const { return _rework.has_value(); }
    bool IsRecordingActive() const;

    // Whether a rework takes along all that is attached to the grabbed entity.
    bool OverwritesConnectedEntities() const { return _overwriteConnectedEntities; }
    void SetOverwriteConnectedEntities(bool value) { _overwriteConnectedEntities = value; }
    void SwitchOverwriteConnectedEntities() { _overwriteConnectedEntities = !_overwriteConnectedEntities; }

    // Empty unless it is active.
    static Ref<Game::Core::PhysicalEntity2D> TryGetEntityById(int instanceId);

    void OnEnable() override { FindConfig(); }
    void OnStart() override { Refresh(); }
    void OnDisable() override;

private:
    void OnFrame() override;

    void FindConfig();
    void CreatePanel();
    void RemovePanel();
    void ResolveTimeline();

    void Record(float time);
    AnimationRecorderSnapshot TakeSnapshot(float time);
    void PlayBack(float time);
    void SuspendBodies(const EntityList& held);
    void StopPlayback();

    void TrackGrab();
    void BeginRework(Game::Core::PhysicalEntity2D& entity);
    void EndRework();

    Ref<SceneObject> _animationRecorderInstance;
    Ref<RecorderTimeline> _recorderTimeline;
    Ref<GlobalConfigController> _configController;
    std::shared_ptr<GlobalConfigData> _fallbackConfigData;
    Ref<PhysicalEntityControls> _entityControls;

    std::vector<AnimationRecorderSnapshot> _snapshots;
    // Set while one run of recording goes on from frame to frame.
    std::optional<float> _nextRecordTime;
    RecordedRoots _roots;
    // The room's entities in this frame.
    EntityList _entities;

    bool _isPlayback = false;
    SuspendedPhysics _physics;
    PoseReplay _replay;

    bool _overwriteConnectedEntities = true;
    // Also set by a grab that starts no rework.
    Ref<Game::Core::PhysicalEntity2D> _grabbedEntity;
    std::optional<Rework> _rework;
};

// Holds the recorder's place among the routers; the controller wires itself.
class AnimationRecorderRouter : public IRouter {
public:
    void Init() override {}
};
