#pragma once

#include <span>

#include "game/prelude.h"

class ToolEntity;

namespace content {

// A box in its item's own space.
struct ToolPart {
    Vec2 Size;
    Vec2 Center;
};

// The part of a blade or needle that cuts, and how it behaves in flesh.
struct Edge {
    // Ends a little short of the point, which so is well in by the time that the blade sticks.
    Vec2 Size;
    Vec2 Center;
    float Damage;
    float DamagePerSpeed;
};

// Both parts as one collider, because a tool lets only one pass into its target. What else sticks out of the picture,
// such as a guard, is in it too, or that would sink into the floor.
void AddToolCollider(SceneObject& root, const ToolPart& handle, const ToolPart& head,
                     std::span<const ToolPart> extras = {});

// Makes the tool cut into flesh and stick in it.
void AddEdge(ToolEntity& tool, const Edge& edge);

// On a new child that rays pass through.
SceneObject& AddZone(SceneObject& parent, std::string name, Vec2 size, Vec2 center);

}  // namespace content
