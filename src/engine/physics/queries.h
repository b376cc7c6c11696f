#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
}

// Questions about the active, enabled colliders, as they are now. Each finds a collider at most once. Hits come
// nearest first; at equal distances, and for overlaps, the older collider comes first. The forms that take `results`
// replace its contents, and allocate nothing once it has grown.
namespace engine::physics {

inline constexpr LayerMask kDefaultQueryMask = ~LayerMask::Of(Layers::kIgnoreRaycast);
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Filter {
    LayerMask Mask = kDefaultQueryMask;
    bool IncludeTriggers = true;
};

// True when something was hit.
struct Hit {
    Ref<engine::Collider> Collider{};
    Vec2 Point{};
    // Out of the surface; against the direction of travel where the query began inside it.
    Vec2 Normal{};
    float Distance = 0.0f;

    explicit operator bool() const { return Collider.WasSet(); }
};

// A collider that holds the origin is hit there, at distance 0. A ray without direction finds only those.
Hit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited, Filter filter = {});
std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited, Filter filter = {});
void RaycastAll(Vec2 origin, Vec2 direction, float distance, Filter filter, std::vector<Hit>& results);
// RaycastAll from one origin in each of the directions, with one search for all of them: `results[i]` is what
// RaycastAll gives for `directions[i]`.
void RaycastAllFrom(Vec2 origin, std::span<const Vec2> directions, float distance, Filter filter,
                    std::vector<std::vector<Hit>>& results);

// The point is on the surface that was hit; the circle's centre is then at origin + direction * Distance.
Hit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kUnlimited, Filter filter = {});

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, Filter filter = {});
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, Filter filter = {});
void OverlapCircle(Vec2 center, float radius, Filter filter, std::vector<Ref<Collider>>& results);

// These two leave out the colliders of the collider's own body and those that it ignores. What it rests against
// counts as overlapping.
void CastCollider(const Collider& collider, Vec2 direction, float distance, Filter filter, std::vector<Hit>& results);
void OverlapCollider(const Collider& collider, Filter filter, std::vector<Ref<Collider>>& results);

// For those who keep what the queries found: a mark of the colliders as they are now, and the bounds of every one
// that has come, gone, moved or changed since, before and after. Nothing when the story since the mark is lost, as it
// is once it grows long: then everything counts as changed.
struct ChangeMark {
    std::uint64_t epoch = 0;
    std::size_t change = 0;
};
ChangeMark MarkChanges();
std::optional<std::span<const Rect>> ChangesSince(const ChangeMark& mark);

}  // namespace engine::physics
