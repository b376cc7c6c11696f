#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace Tools {

// Counter-clockwise, by `delta` degrees.
inline Vec2 Rotate(Vec2 v, float delta) { return engine::Rotated(v, delta); }

}  // namespace Tools

namespace FlipPolygonCollider {

// Mirrors the first path about the collider's offset, and the offset about the origin.
void Flip(Ref<engine::PolygonCollider> collider, bool flipX, bool flipY);

}  // namespace FlipPolygonCollider

// Mirrors a polygon collider, and its body's centre of mass, on both axes when it starts.
class FlipPolygonColliderTest : public Component {
public:
    // The object's own when not set.
    Ref<engine::PolygonCollider> targetCollider;

private:
    void OnStart() override;
};

// Asks for 60 drawn frames a second when it starts.
class TargetFPS60 : public Component {
    void OnStart() override { engine::State<engine::Clock>().TargetFrameRate = 60; }
};

// A tag for fields that tools should show but not edit; it has no effect in the game.
struct ReadOnlyAttribute {};
