/*
 * Decides whether a limb has ground beneath it by casting its collider downward and, when that
 * finds nothing, by checking what the collider already overlaps. Begin opens a round by setting
 * the owner and the torso height that later probes compare against. Each probe may leave a record,
 * which DrawGizmos paints until the next round clears it.
 */
#include "game/characters/ragdoll/ground_probe.h"

#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "game/characters/character_view.h"

namespace {

constexpr std::size_t kGizmoMaxLimbs = 4;
constexpr float kGizmoHitRadius = 0.03f;
constexpr float kGizmoTickHalfLength = 0.1f;

}  // namespace

void GroundProbe::Begin(Ref<CharacterView> owner, float bodyY) {
    _ownerCharacterView = owner;
    _bodyY = bodyY;
    _groundGizmos.clear();
}

bool GroundProbe::FindsGroundUnder(const engine::Collider& limb) {
    const engine::Rect bounds = limb.Bounds();
    // With the torso at 1.0, the limb's underside at 0.2 and a bias of 0.05, only points below
    // 0.25 count, so a ledge beside the limb is no ground.
    const float limitY = std::min(_bodyY, bounds.Min.y) + bodyBelowBias;
    const float distance = std::max(0.0f, groundProbeDistance);

    std::optional<Vec2> ground = CastForGround(limb, distance, limitY);
    if (!ground) ground = FindTouchedGround(limb, limitY);

    if (_groundGizmos.size() < kGizmoMaxLimbs) _groundGizmos.push_back({bounds.Center(), distance, limitY, ground});
    return ground.has_value();
}

void GroundProbe::DrawGizmos() const {
    namespace Gizmos = engine::Gizmos;
    for (const auto& [origin, distance, limitY, hitPoint] : _groundGizmos) {
        const Color color = hitPoint ? engine::kGreen : engine::kRed;
        Gizmos::Line(origin, origin + engine::kDown * distance, color);
        if (hitPoint) Gizmos::Disc(*hitPoint, kGizmoHitRadius, color);
        Gizmos::Line({origin.x - kGizmoTickHalfLength, limitY}, {origin.x + kGizmoTickHalfLength, limitY},
                     Gizmos::kYellow);
    }
}

std::optional<Vec2> GroundProbe::CastForGround(const engine::Collider& limb, float distance, float limitY) {
    const engine::physics::Filter filter{.Mask = groundLayers, .IncludeTriggers = false};
    engine::physics::CastCollider(limb, engine::kDown, distance, filter, _castHits);
    for (const engine::physics::Hit& hit : _castHits) {
        if (hit.Point.y >= limitY) continue;
        // The slope test passes over walls: their normals have a y near 0, under the default 0.1.
        if (hit.Normal.y >= groundMinUpNormal || IsOtherLimpCharacter(*hit.Collider)) return hit.Point;
    }
    return {};
}

std::optional<Vec2> GroundProbe::FindTouchedGround(const engine::Collider& limb, float limitY) {
    // All layers are queried because a limp character may lie outside groundLayers; the layer is
    // tested per collider below.
    engine::physics::OverlapCollider(limb, {.Mask = engine::LayerMask::All(), .IncludeTriggers = false}, _overlap);
    for (const Ref<engine::Collider>& other : _overlap) {
        const engine::Rect bounds = other->Bounds();
        // The overlap list holds no contact points or normals, so the whole collider must lie
        // below the limit.
        if (bounds.Max.y >= limitY) continue;
        if (groundLayers.Contains(other->Object().Layer()) || IsOtherLimpCharacter(*other)) {
            return bounds.ClosestPoint(limb.Bounds().Center());
        }
    }
    return {};
}

bool GroundProbe::IsOtherLimpCharacter(const engine::Collider& collider) const {
    const Ref<CharacterView> character = collider.GetInParent<CharacterView>();
    return character && character != _ownerCharacterView && !character->IsAlive();
}
