#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/state.h"
#include "engine/physics/queries.h"
#include "engine/physics/solver/body.h"
#include "engine/physics/solver/contact_watcher.h"
#include "engine/physics/solver/joint_set.h"
#include "engine/physics/solver/shape_index.h"
#include "engine/physics/solver/touch_list.h"

namespace engine::physics {

// Keeps Box2D in step with the scene. Components only note that something changed; a sync, before each step and each
// query, then deals with just those. No game code runs until the step is over.
class World final : public System {
public:
    static World& Current() { return State<World>(); }

    World();

    void Sync() {
        if (!_dirtyBodies.empty() || !_dirtyShapes.empty()) SyncChanges();
    }
    void StepPhysics() override;
    void AfterPhysics(float alpha) override { _alpha = alpha; }
    void BeforeDraw() override;
    void AfterDraw() override;

    b2World& Native() { return _native; }
    // Carries the static colliders.
    b2Body& Ground() { return *_ground; }
    ShapeIndex& Index() { return _index; }
    JointSet& Joints() { return _joints; }
    float Alpha() const { return _alpha; }
    double SolverSeconds() const { return _solverSeconds; }

    void SetGravity(Vec2 gravity);
    void IgnoreLayers(Layer a, Layer b, bool ignore);
    bool AreLayersIgnored(Layer a, Layer b) const { return _ignoredLayers[a].Contains(b); }
    void WakeAround(const Rect& area);

    // What has changed in the index since a mark; see ChangesSince in queries.h.
    ChangeMark MarkNow();
    std::optional<std::span<const Rect>> ChangesSince(const ChangeMark& mark);

    // For bodies and shapes.
    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body);
    void Remove(Shape& shape);
    std::uint32_t NextShapeId() { return ++_lastShapeId; }
    void NoteDirty(Body& body) { _dirtyBodies.push_back(&body); }
    void NoteDirty(Shape& shape) { _dirtyShapes.push_back(&shape); }
    void NoteOverlapCheck(Shape& shape);
    // While the world itself sets poses, a body that hears of one has been dragged along by a body above it.
    bool IsWritingPoses() const { return _isWritingPoses; }
    void QueueWrite(Body& body);
    // What a shape covered before a change, and what it covers after.
    void NoteChange(const Rect& bounds);

private:
    struct LocalPose {
        SceneObject* object;
        Pose pose;
    };

    void SyncChanges();
    void StartEpoch();
    void Solve();
    void RescueDiverged();
    void FindOverlaps();
    template <typename Write>
    void WritePoses(const Write& write);

    ShapeIndex _index;
    TouchList _contacts{TouchList::Kind::Contacts};
    TouchList _overlaps{TouchList::Kind::Triggers};
    ContactWatcher _watcher{_contacts, _index};
    JointSet _joints;
    b2World _native;
    b2Body* _ground = nullptr;
    std::array<LayerMask, Layers::kCount> _ignoredLayers{};

    std::vector<Body*> _bodies;
    std::vector<Body*> _movingBodies;
    std::vector<Body*> _dirtyBodies;
    std::vector<Shape*> _dirtyShapes;
    std::vector<Shape*> _overlapChecks;
    std::vector<Body*> _writeQueue;
    std::vector<LocalPose> _posesBeforeDraw;
    // Since the epoch began.
    std::vector<Rect> _changes;
    std::uint64_t _epoch = 1;

    std::uint32_t _lastShapeId = 0;
    float _alpha = 1.0f;
    double _solverSeconds = 0.0;
    bool _isWritingPoses = false;
};

}  // namespace engine::physics
