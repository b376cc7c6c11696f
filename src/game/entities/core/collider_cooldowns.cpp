/*
 * Keeps a list of colliders with the moment each pause ends. Asking never changes the list; only
 * starting a pause clears it out.
 */
#include "game/entities/core/collider_cooldowns.h"

#include "engine/physics/collider.h"

namespace Game::Core {

bool ColliderCooldowns::IsRunning(Ref<engine::Collider> collider) const {
    const auto entry = std::ranges::find(_entries, collider, &Entry::collider);
    return entry != _entries.end() && Time::Now() < entry->endTime;
}

void ColliderCooldowns::Start(Ref<engine::Collider> collider, float seconds) {
    const float now = Time::Now();
    // The collider's own entry goes too, so a restart replaces its end time.
    std::erase_if(_entries, [&](const Entry& entry) {
        return entry.endTime <= now || !entry.collider || entry.collider == collider;
    });
    _entries.push_back({collider, now + seconds});
}

}  // namespace Game::Core
