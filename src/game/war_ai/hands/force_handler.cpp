#include "game/war_ai/hands/force_handler.h"

float ForceHandlerView::GetDistanceTraveled() const {
    float distance = 0.0f;
    for (std::size_t i = 1; i < positionHistory.size(); ++i) {
        distance += engine::Distance(positionHistory[i - 1].position, positionHistory[i].position);
    }
    return distance;
}

void ForceHandlerView::OnFrame() {
    timeSinceLastRecord += Time::Delta();
    if (timeSinceLastRecord >= recordInterval) {
        Record();
        timeSinceLastRecord = 0.0f;
    }
    const float oldest = Time::Now() - maxHistoryTime;
    const auto firstKept = std::ranges::lower_bound(positionHistory, oldest, {}, &PositionRecord::timestamp);
    positionHistory.erase(positionHistory.begin(), firstKept);
}
