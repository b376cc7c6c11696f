/*
 * Note dates each new root by the time at which it first turns up, and ShowThoseAt compares these
 * dates with the playhead and switches objects off or on. The hidden flag marks what was switched
 * off here, and only that is switched on again.
 */
#include "game/interaction/recorder/recorded_roots.h"

#include <limits>

#include "game/characters/ragdoll/ragdoll_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/recorder/snapshot.h"

void RecordedRoots::Note(const EntityList& entities, float time) {
    if (entities == _lastNoted) return;
    _lastNoted = entities;
    engine::EraseDestroyed(_known);
    std::erase_if(_recordedEntityRoots, [](const Root& root) { return !root.object; });

    for (const auto& entity : entities) {
        const Ref<RagdollController> character = entity->GetInParent<RagdollController>();
        SceneObject& root = character ? character->Object() : entity->Object();
        // A character's limbs share one root, so only the first of them adds an entry, and a known
        // root keeps its first date.
        if (_known.insert(root).second) _recordedEntityRoots.push_back({root, time});
    }
}

// What something else has switched off is not the recorder's to bring back.
bool RecordedRoots::ShowThoseAt(float time) {
    bool hasChanged = false;
    for (Root& root : _recordedEntityRoots) {
        const bool isTooEarly = time + PlaybackEpsilon < root.firstSeenTime;
        if (isTooEarly == root.isHidden || !root.object) continue;
        if (isTooEarly && !root.object->IsActiveSelf()) continue;
        root.isHidden = isTooEarly;
        root.object->SetActive(!isTooEarly);
        hasChanged = true;
    }
    return hasChanged;
}

void RecordedRoots::ShowAll() { ShowThoseAt(std::numeric_limits<float>::infinity()); }

void RecordedRoots::Forget() {
    // Has to come first, as the reset drops the flags that tell what is hidden.
    ShowAll();
    *this = {};
}
