#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/queries.h"

namespace engine::physics {

// Remembers what queries with the default filter found, and answers the same question again from memory while nothing
// that it could have met has come, gone, moved or changed. For a search that asks the same questions many times; the
// answers are those that the queries would give.
class QueryMemo {
public:
    const std::vector<Ref<Collider>>& OverlapPoint(Vec2 point);
    const std::vector<Hit>& RaycastAll(Vec2 origin, Vec2 direction, float distance);

private:
    // Told apart bit by bit, as the queries would.
    struct Question {
        Vec2 origin;
        Vec2 direction;
        float distance = 0.0f;

        bool operator==(const Question& other) const;
    };
    struct Hash {
        std::size_t operator()(const Question& question) const;
    };
    template <typename Answer>
    struct Memory {
        ChangeMark mark;
        Answer answer;
    };
    template <typename Answer>
    using Memories = std::unordered_map<Question, Memory<Answer>, Hash>;

    template <typename Answer, typename Ask>
    const Answer& Recall(Memories<Answer>& memories, const Question& question, const Rect& reach, const Ask& ask);

    Memories<std::vector<Ref<Collider>>> _overlaps;
    Memories<std::vector<Hit>> _rays;
    std::uint64_t _epoch = 0;
};

}  // namespace engine::physics
