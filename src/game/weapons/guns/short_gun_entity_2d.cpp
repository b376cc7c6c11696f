/*
 * Replaces the single shot with a volley: GetAngles draws one fan, and each pellet goes through
 * Shoot without the gun's own spread.
 */
#include "game/weapons/guns/short_gun_entity_2d.h"

#include "game/weapons/guns/bullet_entity_2d.h"

namespace {

// Whole degrees: from the axis to an outer pellet, and from that to its neighbour.
float RandomEdge() { return static_cast<float>(Random::Range(10, 15)); }
float RandomGap() { return static_cast<float>(Random::Range(4, 8)); }

}  // namespace

std::array<float, 5> ShortGunEntity2D::GetAngles() const {
    const float axis = engine::AngleOf(GetForwardDirection());
    const float low = axis - RandomEdge();
    const float high = axis + RandomEdge();
    // With an axis of 0, edges of 12 and 14 and gaps of 5 and 6, this gives -12, -7, 0, 8 and 14.
    return {low, low + RandomGap(), axis, high - RandomGap(), high};
}

void ShortGunEntity2D::ActiveLogicUpdate(float dt) {
    if (pelletAnglesDeg.empty()) return GunEntity2D::ActiveLogicUpdate(dt);

    const auto angles = GetAngles();
    bool hasFired = false;
    for (std::size_t i = 0; i < pelletAnglesDeg.size(); ++i) {
        // A sixth pellet reuses the first angle.
        if (Shoot(AngleToDirection(angles[i % angles.size()]), false)) hasFired = true;
    }
    if (!hasFired) return;
    PlayFireEffects();
    // Set inside the loop, it would block the second pellet.
    ApplyCooldown();
}
