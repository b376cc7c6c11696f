#include "engine/physics/query_memo.h"

#include <bit>

namespace engine::physics {
namespace {

// As the queries allow for rounding.
constexpr float kRounding = 1e-3f;
constexpr std::size_t kMostRemembered = 1 << 14;
// Past this, asking again costs less than reading what has changed.
constexpr std::size_t kMostRead = 128;

std::size_t Mix(std::size_t hash, float value) { return hash * 1000003u ^ std::bit_cast<std::uint32_t>(value); }

bool IsSame(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// A mark with nothing to tell moves up to now, so that the next look reads only what is newer.
bool HasChangedSince(ChangeMark& mark, const Rect& reach) {
    const std::optional<std::span<const Rect>> changes = ChangesSince(mark);
    if (!changes || changes->size() > kMostRead) return true;
    if (std::ranges::any_of(*changes, [&reach](const Rect& bounds) { return bounds.Overlaps(reach); })) return true;
    mark.change += changes->size();
    return false;
}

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
    const ChangeMark now = MarkChanges();
    // Once the world has lost the story, nothing remembered can be trusted, and there may be much of it.
    if (now.epoch != _epoch || _overlaps.size() + _rays.size() > kMostRemembered) {
        _overlaps.clear();
        _rays.clear();
        _epoch = now.epoch;
    }
    const auto [found, isNew] = memories.try_emplace(question);
    Memory<Answer>& memory = found->second;
    if (isNew || HasChangedSince(memory.mark, reach)) {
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
