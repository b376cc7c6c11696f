#include "engine/physics/query_memo.h"

#include <bit>

namespace engine::physics {
namespace {

// As the queries allow for rounding.
constexpr float kRounding = 1e-3f;

std::size_t Mix(std::size_t hash, float value) { return hash * 1000003u ^ std::bit_cast<std::uint32_t>(value); }

bool IsSame(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

bool QueryMemo::Question::operator==(const Question& other) const {
    return IsSame(origin.x, other.origin.x) && IsSame(origin.y, other.origin.y) &&
           IsSame(direction.x, other.direction.x) && IsSame(direction.y, other.direction.y) &&
           IsSame(distance, other.distance);
}

std::size_t QueryMemo::Hash::operator()(const Question& question) const {
    std::size_t hash = 0;
    for (const float value : {question.origin.x, question.origin.y, question.direction.x, question.direction.y}) {
        hash = Mix(hash, value);
    }
    return Mix(hash, question.distance);
}

template <typename Answer, typename Ask>
const Answer& QueryMemo::Recall(Memories<Answer>& memories, const Question& question, const Rect& reach,
                                const Ask& ask) {
    World& world = World::Current();
    const World::Mark now = world.MarkNow();
    // A step moves everything, and what was asked before it is unlikely to be asked again.
    if (now.epoch != _epoch) {
        _overlaps.clear();
        _rays.clear();
        _epoch = now.epoch;
    }
    const auto [found, isNew] = memories.try_emplace(question);
    Memory<Answer>& memory = found->second;
    if (isNew || world.HasChangedSince(memory.mark, reach)) {
        memory.mark = now;
        memory.answer = ask();
    }
    return memory.answer;
}

const std::vector<Ref<Collider>>& QueryMemo::OverlapPoint(Vec2 point) {
    const Rect reach = Rect{point, point}.Grown(kRounding);
    return Recall(_overlaps, {.origin = point}, reach, [&] { return physics::OverlapPoint(point); });
}

const std::vector<Hit>& QueryMemo::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    // Around the whole of the ray, whichever way it goes.
    const Rect reach = Rect::Around(origin, Vec2(2.0f * distance)).Grown(kRounding);
    return Recall(_rays, {origin, direction, distance}, reach,
                  [&] { return physics::RaycastAll(origin, direction, distance); });
}

}  // namespace engine::physics
