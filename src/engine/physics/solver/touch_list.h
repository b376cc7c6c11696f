#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact.h"

namespace engine::physics {

class Shape;

// Two shapes that touch or overlap. It is kept by collider, not by fixture, so that a collider which is rebuilt or
// changes its body goes on touching what it touched.
struct Touch {
    std::array<Shape*, 2> Shapes{};
    // How many things hold the two together; it ends when a step leaves none.
    int Links = 0;
    // Whether the step left any. A hook that rebuilds a collider takes its links away until the next one.
    bool GoesOn = false;
    // The step has something to say about it.
    bool IsFresh = false;
    bool IsOver = false;
    // Each side hears of the end only when it heard of the beginning.
    std::array<bool, 2> HasBegun{};
    // As the first shape sees them.
    Vec2 RelativeVelocity{};
    int PointCount = 0;
    std::array<ContactPoint, 2> Points{};
};

// All contacts, or all trigger overlaps, and the hooks that tell of them. A hook may change anything in the scene.
class TouchList {
public:
    enum class Kind { Contacts, Triggers };

    explicit TouchList(Kind kind) : _kind(kind) {}

    Touch* Find(const Shape& a, const Shape& b);
    // Only during a step, while no hook runs.
    Touch& FindOrAdd(Shape& a, Shape& b);
    std::vector<Touch>& All() { return _touches; }

    // After a step: Settle first, before any hook runs.
    void Settle();
    void Announce();
    // Ends the touches of a shape that leaves the world, without a word yet.
    std::vector<Touch> Withdraw(const Shape& shape);
    void AnnounceEnd(const Touch& touch) const;

private:
    enum class Phase { Begin, Stay, End };

    static std::uint64_t KeyOf(const Shape& a, const Shape& b);
    void End(Touch& touch);
    void Tell(const Touch& touch, int side, Phase phase) const;

    Kind _kind;
    std::vector<Touch> _touches;
    // Where those that are not over are.
    std::unordered_map<std::uint64_t, std::size_t> _places;
};

}  // namespace engine::physics
