#include "content/weapons/blade_kit.h"

#include "content/materials/materials.h"
#include "engine/physics/collider.h"
#include "game/weapons/blades/blade_depth_trigger_2d.h"
#include "game/weapons/blades/blade_ignore_trigger_2d.h"
#include "game/weapons/blades/tool_entity.h"

namespace content {
namespace {

// The depth of a slanting blade reads less than half of what it is, and a limb is only 0.25 wide.
constexpr float kJointDepth = 0.05f;
// Enough that a hard throw stops in the limb, not behind it.
constexpr float kFriction = 0.5f;
// A steady pull drags the victim along; a sharp one frees the blade.
constexpr float kHold = 2200.0f;
// More than a fast blade travels in a step, and enough to take in the limbs beside the one that it is stuck in.
constexpr float kClearance = 0.6f;

engine::PolygonCollider::Path Outline(const ToolPart& part) {
    const auto [min, max] = engine::Rect::Around(part.Center, part.Size);
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace

void AddToolCollider(SceneObject& root, const ToolPart& handle, const ToolPart& head,
                     std::span<const ToolPart> extras) {
    std::vector<engine::PolygonCollider::Path> paths{Outline(handle), Outline(head)};
    for (const ToolPart& extra : extras) paths.push_back(Outline(extra));
    root.Add<engine::PolygonCollider>().SetPaths(paths);
}

SceneObject& AddZone(SceneObject& parent, std::string name, Vec2 size, Vec2 center) {
    SceneObject& zone = parent.AddChild(std::move(name), center);
    zone.SetLayer(engine::Layers::kIgnoreRaycast);
    zone.Add<engine::BoxCollider>(size).SetTrigger(true);
    return zone;
}

void AddEdge(ToolEntity& tool, const Edge& edge) {
    tool.toolMaterials = {LoadMaterial(Materials::kFlesh), LoadMaterial(Materials::kLegFlesh)};
    tool.friction = kFriction;
    tool.jointDepth = kJointDepth;
    tool.jointBreakForce = kHold;
    tool.penetrationBaseDamage = edge.Damage;
    tool.penetrationSpeedCoef = edge.DamagePerSpeed;

    SceneObject& root = tool.Object();
    AddZone(root, "Edge", edge.Size, edge.Center).Add<BladeDepthTrigger2D>();
    AddZone(root, "Clearance", edge.Size + 2.0f * kClearance, edge.Center).Add<BladeIgnoreTrigger2D>();
}

}  // namespace content
