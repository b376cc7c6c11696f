#pragma once

#include <vector>

#include "game/prelude.h"

// Keeps the last half second of its object's path. A stretch of records at one place is kept as its latest record:
// the path's length is the same, and an object at rest keeps one record in place of a record every tick.
class ForceHandlerView : public Component {
public:
    float recordInterval = 0.02f;
    float maxHistoryTime = 0.5f;

    float GetDistanceTraveled() const;

    void OnStart() override { Record(Time::Now()); }

private:
    struct PositionRecord {
        Vec2 position;
        float timestamp;
    };

    void OnFrame() override;

    void Record(float now);

    std::vector<PositionRecord> positionHistory;
    float timeSinceLastRecord = 0.0f;
};

// Tells an item that is handed over from one that is thrown past.
class ForceHandler {
public:
    explicit ForceHandler(const Component& entity) : _forceHandlerView(entity.Object().GetOrAdd<ForceHandlerView>()) {}

    // A distance: the length of its path over the last half second.
    float GetVelocity() const { return _forceHandlerView->GetDistanceTraveled(); }

private:
    Ref<ForceHandlerView> _forceHandlerView;
};
