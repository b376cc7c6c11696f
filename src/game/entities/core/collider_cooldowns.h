#pragma once

#include <vector>

#include "game/prelude.h"

namespace Game::Core {

// Remembers for a while which colliders have just had their turn. Spent entries and destroyed colliders drop out.
class ColliderCooldowns {
public:
    bool IsRunning(Ref<engine::Collider> collider) const;
    void Start(Ref<engine::Collider> collider, float seconds);
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Ref<engine::Collider> collider;
        float endTime;
    };

    std::vector<Entry> _entries;
};

}  // namespace Game::Core
