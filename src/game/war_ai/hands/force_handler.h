#pragma once

#include <vector>

#include "game/prelude.h"

// Keeps the last half second of its object's path.
class ForceHandlerView : public Component {
public:
    float recordInterval = 0.02f;
    float maxHistoryTime = 0.5f;

    float GetDistanceTraveled() const;

    void OnStart() override { Record(); }

private:
    struct PositionRecord {
        Vec2 position;
        float timestamp;
    };

    void OnFrame() override;

    void Record() { positionHistory.push_back({Position(), Time::Now()}); }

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
