#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine::physics {

class ShapeIndex;
class TouchList;

// Answers Box2D while it steps. Nothing may change then, so it only takes notes for the hooks that follow the step.
class ContactWatcher final : public b2ContactListener, public b2ContactFilter {
public:
    ContactWatcher(TouchList& contacts, const ShapeIndex& index) : _contacts(contacts), _index(index) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

private:
    TouchList& _contacts;
    const ShapeIndex& _index;
};

}  // namespace engine::physics
