/*
 * Provides the common ground of the physics tests: a fixture that sets gravity and builds boxes
 * and floors, a component that counts physics hooks, and matchers for positions. A test makes its
 * bodies with the fixture's helpers, may put a Probe on an object, runs steps and checks the
 * results with IsAt or IsNear.
 */
#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace glm {

// Google Test finds this by the argument's namespace, so it has to stand in glm; without it a
// failed match could print raw bytes.
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace glm

namespace engine {

// Counts the physics hooks that reach its object.
class Probe : public Component {
public:
    struct Counts {
        int begins = 0;
        int stays = 0;
        int ends = 0;
    };

    Counts contacts;
    Counts triggers;
    Contact firstContact;
    std::vector<std::string> triggeredBy;
    std::vector<Vec2> breakingForces;
    std::function<void()> onContactBegin;

    void OnContactBegin(const Contact& contact) override {
        // Counts first, so onContactBegin already sees the new total; firstContact keeps the first
        // one only.
        if (contacts.begins++ == 0) firstContact = contact;
        if (onContactBegin) onContactBegin();
    }
    void OnContactStay(const Contact& /*contact*/) override { ++contacts.stays; }
    void OnContactEnd(const Contact& /*contact*/) override { ++contacts.ends; }
    void OnTriggerBegin(Ref<Collider> other) override {
        ++triggers.begins;
        // Keeps the name rather than the collider, so the record outlasts the object.
        triggeredBy.push_back(other->Name());
    }
    void OnTriggerStay(Ref<Collider> /*other*/) override { ++triggers.stays; }
    void OnTriggerEnd(Ref<Collider> /*other*/) override { ++triggers.ends; }
    void OnJointBreak(Ref<Joint> joint) override { breakingForces.push_back(joint->ReactionForce()); }
};

// A NaN distance fails this comparison, so broken positions never match.
MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

inline auto IsAt(float x, float y, float tolerance = 0.03f) { return IsNear(Vec2(x, y), tolerance); }

class PhysicsTest : public SceneTest {
protected:
    static constexpr float kGravity = 20.0f;

    PhysicsTest() { physics::SetGravity(kDown * kGravity); }

    static SceneObject& ObjectAt(Vec2 position, std::string name = "Object") {
        SceneObject& object = CreateObject(std::move(name));
        object.SetPosition(position);
        return object;
    }

    // Its top is at y = 0.
    static BoxCollider& AddFloor() { return ObjectAt({0.0f, -1.0f}, "Floor").Add<BoxCollider>(Vec2(200.0f, 2.0f)); }

    static RigidBody& AddBox(Vec2 position, Vec2 size = {1.0f, 1.0f}) {
        SceneObject& object = ObjectAt(position, "Box");
        object.Add<BoxCollider>(size);
        return object.Add<RigidBody>();
    }

    static RigidBody& AddFrozenBox(Vec2 position, Vec2 size = {1.0f, 1.0f}) {
        RigidBody& body = AddBox(position, size);
        body.SetConstraints(Constraints::FreezeAll);
        return body;
    }

    void RunSteps(int count = 1) {
        // A frame as long as one step runs one step, so count is a number of steps.
        for (int i = 0; i < count; ++i) app.RunFrame({.Seconds = kPhysicsStepSeconds});
    }
};

}  // namespace engine
