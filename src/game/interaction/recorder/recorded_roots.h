#pragma once

#include <unordered_set>

#include "game/interaction/recorder/linked_entities.h"

// Knows since when each item exists, and hides it while the playhead is before that. A root is what comes and goes as
// one: a whole character, or any other entity by itself.
class RecordedRoots {
public:
    // The roots that are new date from this time.
    void Note(const EntityList& entities, float time);
    // Says whether that changed anything.
    bool ShowThoseAt(float time);
    void ShowAll();
    // Shows them first.
    void Forget();

private:
    struct Root {
        Ref<SceneObject> object;
        float firstSeenTime = 0.0f;
        bool isHidden = false;
    };

    std::vector<Root> _recordedEntityRoots;
    std::unordered_set<Ref<SceneObject>> _known;
    // As a rule the same entities come in every frame.
    EntityList _lastNoted;
};
