#pragma once

#include <vector>

#include "engine/core/ref.h"

class b2Body;
class b2Joint;
class b2World;
struct b2JointDef;

namespace engine {
class Joint;
}

namespace engine::physics {

class Body;

// What a joint needs to make its counterpart in the solver.
struct JointEnds {
    b2World& World;
    b2Body& Ground;
    Body& Own;
    // Null for a joint that needs none.
    Body* Connected;
    bool Collide;

    b2Joint* Join(b2JointDef& definition, const Body& a, const Body& b) const;
};

// The running joints: gives each a counterpart in the solver while its bodies are there, and breaks the overloaded.
class JointSet {
public:
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint);
    // The joints of a body that is moved by code, scaled or taken away; each is made again once it can be.
    void Release(b2Body& body);
    // They break after this step, whatever their limits.
    void Tear(b2Body& body);

    void BeforeStep(b2World& world, b2Body& ground);
    // A joint's load is the mean of the step's substeps: the peak of one would tear limbs in an ordinary throw.
    void AddLoads(float substepSeconds, float share);
    // Runs game code.
    void BreakOverloaded();

private:
    static void Link(Joint& joint, b2World& world, b2Body& ground);
    static void Unlink(Joint& joint);

    std::vector<Joint*> _joints;
};

}  // namespace engine::physics
