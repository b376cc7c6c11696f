#pragma once

#include <array>

#include "game/weapons/guns/gun_entity_2d.h"

// A shotgun: each shot is a fan of pellets.
class ShortGunEntity2D : public GunEntity2D {
public:
    // Only the number of entries counts: one pellet each. Without any it fires as an ordinary gun.
    std::vector<float> pelletAnglesDeg{0.0f, 15.0f, -15.0f};

    // A new random fan about the way the gun points, from one edge to the other.
    std::array<float, 5> GetAngles() const;
    static Vec2 AngleToDirection(float degrees) { return engine::DirectionOf(degrees); }
    static Vec2 RotateDeg(Vec2 vector, float degrees) { return engine::Rotated(vector, degrees); }

protected:
    void ActiveLogicUpdate(float dt) override;
};
