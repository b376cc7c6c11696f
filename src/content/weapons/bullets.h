#pragma once

#include <string_view>

#include "game/prelude.h"

class BulletEntity2D;

namespace content {

// Bullets fly on it, where only what they strike meets them: no particle lands on one.
inline constexpr std::string_view kBulletLayer = "Bullet";

namespace Bullets {

inline constexpr std::string_view kLight = "Projectiles/Bullet";
inline constexpr std::string_view kHeavy = "Projectiles/Heavy Bullet";
inline constexpr std::string_view kTracer = "Projectiles/Tracer";
inline constexpr std::string_view kLongRange = "Projectiles/Long Range Bullet";
inline constexpr std::string_view kPellet = "Projectiles/Pellet";

}  // namespace Bullets

Ref<BulletEntity2D> LoadBullet(std::string_view path);

void DefineBullets();
// Lets bullets pass through the triggers that only watch: blasts, weapon zones and the like.
void AddBulletLayer();

}  // namespace content
