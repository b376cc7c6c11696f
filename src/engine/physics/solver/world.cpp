#include "engine/physics/solver/world.h"

#include <ctime>
#include <functional>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

constexpr Vec2 kEarthGravity{0.0f, -9.81f};
// With one substep, a loose column of twelve blocks that is kept awake topples by itself.
constexpr int kSubsteps = 2;
constexpr float kSubstepSeconds = kPhysicsStepSeconds / kSubsteps;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool IsSound(const b2Body& body) {
    return IsInWorld(FromSolver(body.GetPosition())) && IsInWorld(FromSolver(body.GetLinearVelocity())) &&
           IsInWorld({body.GetAngle(), body.GetAngularVelocity()});
}

// Only a change of type clears the velocity of a static body. It also drops the contacts, with their bad impulses.
void PutAtRest(b2Body& body, const Pose& pose) {
    const b2BodyType type = body.GetType();
    body.SetTransform(ToSolver(pose.Position), WrapAngle180(pose.Angle) * kDegToRad);
    for (const b2BodyType next : {b2_kinematicBody, b2_staticBody, type}) body.SetType(next);
}

}  // namespace

World::World() : _native(ToSolver(kEarthGravity)) {
    const b2BodyDef ground;
    _ground = _native.CreateBody(&ground);
    _native.SetContactListener(&_watcher);
    _native.SetContactFilter(&_watcher);
    _native.SetAutoClearForces(false);
}

void World::SetGravity(Vec2 gravity) {
    if (gravity == FromSolver(_native.GetGravity())) return;
    _native.SetGravity(ToSolver(gravity));
    for (Body* body : _bodies) body->Wake();
}

void World::IgnoreLayers(Layer a, Layer b, bool ignore) {
    if (AreLayersIgnored(a, b) == ignore) return;
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        const LayerMask bit = LayerMask::Of(column);
        _ignoredLayers[row] = ignore ? _ignoredLayers[row] | bit : _ignoredLayers[row] & ~bit;
    }
    for (const Ref<Collider>& collider : FindAll<Collider>()) collider->Solver().Mark(Shape::kRefiltered);
}

void World::WakeAround(const Rect& area) {
    _index.VisitArea(area.Grown(kTouchGap), ShapeIndex::kSolids, [](const Shape& shape) {
        if (shape.Owner()) shape.Owner()->Wake();
    });
}

void World::Remove(Body& body) {
    EraseOnce(_bodies, &body);
    if (std::exchange(body._isDirty, false)) EraseOnce(_dirtyBodies, &body);
}

void World::Remove(Shape& shape) {
    NoteChange(shape.Bounds());
    _index.Remove(shape);
    if (std::exchange(shape._changes, 0) != 0) EraseOnce(_dirtyShapes, &shape);
    if (std::exchange(shape._needsOverlapCheck, false)) EraseOnce(_overlapChecks, &shape);
    // Both lists first: a hook may bring the shape back.
    const std::vector<Touch> contacts = _contacts.Withdraw(shape);
    const std::vector<Touch> overlaps = _overlaps.Withdraw(shape);
    for (const Touch& touch : contacts) _contacts.AnnounceEnd(touch);
    for (const Touch& touch : overlaps) _overlaps.AnnounceEnd(touch);
}

void World::NoteOverlapCheck(Shape& shape) {
    if (!std::exchange(shape._needsOverlapCheck, true)) _overlapChecks.push_back(&shape);
}

void World::QueueWrite(Body& body) {
    if (body.Native() && !std::exchange(body._isWaitingForWrite, true)) _writeQueue.push_back(&body);
}

ChangeMark World::MarkNow() {
    Sync();
    return {_epoch, _changes.size()};
}

std::optional<std::span<const Rect>> World::ChangesSince(const ChangeMark& mark) {
    Sync();
    if (mark.epoch != _epoch || mark.change > _changes.size()) return std::nullopt;
    return std::span(_changes).subspan(mark.change);
}

void World::NoteChange(const Rect& bounds) {
    // A few steps of a busy scene. Then the story starts again, and whatever was marked before counts as changed.
    constexpr std::size_t kMostKept = 4096;
    if (_changes.size() >= kMostKept) StartEpoch();
    _changes.push_back(bounds);
}

void World::StartEpoch() {
    _changes.clear();
    ++_epoch;
}

void World::SyncChanges() {
    // By index: putting back a refused pose moves the bodies below it.
    for (std::size_t i = 0; i < _dirtyBodies.size(); ++i) {  // NOLINT(modernize-loop-convert)
        _dirtyBodies[i]->SyncPose();
    }
    for (Shape* shape : _dirtyShapes) shape->Sync();
    _dirtyShapes.clear();
    for (Body* body : _dirtyBodies) body->SyncSettings();
    _dirtyBodies.clear();
}

// Writing a pose drags the bodies below it along; those join the queue, to be put back.
template <typename Write>
void World::WritePoses(const Write& write) {
    _isWritingPoses = true;
    for (std::size_t i = 0; i < _writeQueue.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Body& body = *_writeQueue[i];
        write(body);
        body._isWaitingForWrite = false;
    }
    _writeQueue.clear();
    _isWritingPoses = false;
}

void World::StepPhysics() {
    Sync();
    _movingBodies.clear();
    for (Body* body : _bodies) {
        if (!body->Native()) {
            body->MarkDirty();
        } else if (!body->IsStatic()) {
            _movingBodies.push_back(body);
            body->BeforeStep();
        }
    }
    _joints.BeforeStep(_native, *_ground);
    Solve();
    RescueDiverged();
    for (Body* body : _movingBodies) {
        if (body->AfterStep()) QueueWrite(*body);
    }
    WritePoses(std::mem_fn(&Body::WriteToObject));
    FindOverlaps();

    _contacts.Settle();
    _overlaps.Settle();
    _joints.BreakOverloaded();
    _contacts.Announce();
    _overlaps.Announce();
}

void World::Solve() {
    for (int substep = 0; substep < kSubsteps; ++substep) {
        const double start = ThreadCpuSeconds();
        _native.Step(kSubstepSeconds, kVelocityIterations, kPositionIterations);
        _solverSeconds += ThreadCpuSeconds() - start;
        _joints.AddLoads(kSubstepSeconds, 1.0f / kSubsteps);
    }
    _native.ClearForces();
}

// Joints that are pulled far apart, or that contradict each other, can make the solver diverge, and its NaN then
// spreads even to the static bodies it touches. Each victim starts over where it last was, and a moving one loses its
// joints.
void World::RescueDiverged() {
    if (std::ranges::all_of(_movingBodies, [](const Body* body) { return IsSound(*body->Native()); })) return;
    if (!IsSound(*_ground)) PutAtRest(*_ground, {});
    for (Body* body : _bodies) {
        if (!body->Native() || IsSound(*body->Native())) continue;
        LogRefusal(body->Component, "result of the solver");
        if (!body->IsStatic()) _joints.Tear(*body->Native());
        PutAtRest(*body->Native(), body->_pose);
        body->MarkDirty();
    }
}

// Only what has moved or changed is looked at again; a pair at rest stays as it was.
void World::FindOverlaps() {
    for (Touch& touch : _overlaps.All()) {
        if (touch.IsOver) continue;
        touch.IsFresh = true;
        if (touch.Shapes[0]->_needsOverlapCheck || touch.Shapes[1]->_needsOverlapCheck) touch.Links = 0;
    }
    for (Shape* shape : _overlapChecks) {
        const ShapeIndex::Kinds partners = shape->IsTrigger() ? ShapeIndex::kBoth : ShapeIndex::kTriggers;
        _index.VisitArea(shape->Bounds().Grown(kTouchGap), partners, [&](Shape& other) {
            // A partner that is still to be checked will find this shape itself.
            if (other._needsOverlapCheck || !shape->MayMeet(other) || !shape->Touches(other)) return;
            Touch& touch = _overlaps.FindOrAdd(*shape, other);
            touch.Links = 1;
            touch.IsFresh = true;
        });
        shape->_needsOverlapCheck = false;
    }
    _overlapChecks.clear();
}

// No sync here: when changes reach the solver must not depend on whether a frame is drawn.
void World::BeforeDraw() {
    for (Body* body : _bodies) {
        if (body->IsInterpolating()) QueueWrite(*body);
    }
    WritePoses([this](const Body& body) {
        SceneObject& object = body.Component.Object();
        _posesBeforeDraw.push_back({&object, {object.LocalPosition(), object.LocalAngle()}});
        if (const std::optional<Pose> pose = body.DrawnPose(_alpha)) object.SetPose(pose->Position, pose->Angle);
    });
}

// Restores the very numbers that were there, so that a run is the same with and without drawing.
void World::AfterDraw() {
    _isWritingPoses = true;
    for (; !_posesBeforeDraw.empty(); _posesBeforeDraw.pop_back()) {
        const auto& [object, pose] = _posesBeforeDraw.back();
        object->SetLocalPose(pose.Position, pose.Angle, object->LocalScale());
    }
    WritePoses([](const Body& /*alreadyInPlace*/) {});
}

}  // namespace engine::physics
