/*
 * Samples its object's position into a list ordered by time, drops old records and adds up the
 * gaps between neighbours.
 */
#include "game/war_ai/hands/force_handler.h"

float ForceHandlerView::GetDistanceTraveled() const {
    float distance = 0.0f;
    // Records at x = 0, 1 and 0 give 2, not 0. Fewer than two records give 0.
    for (std::size_t i = 1; i < positionHistory.size(); ++i) {
        distance += engine::Distance(positionHistory[i - 1].position, positionHistory[i].position);
    }
    return distance;
}

void ForceHandlerView::Record(float now) {
    const Vec2 position = Position();
    if (!positionHistory.empty() && positionHistory.back().position == position) {
        // The fresh timestamp keeps a resting object's only record from expiring.
        positionHistory.back().timestamp = now;
    } else {
        positionHistory.push_back({position, now});
    }
}

void ForceHandlerView::OnFrame() {
    const float now = Time::Now();
    timeSinceLastRecord += Time::Delta();
    if (timeSinceLastRecord >= recordInterval) {
        Record(now);
        timeSinceLastRecord = 0.0f;
    }
    const float oldest = now - maxHistoryTime;
    // The binary search needs ascending timestamps, which hold because Record only appends or
    // renews the last entry. At 10.0 s, records from before 9.5 go.
    const auto firstKept = std::ranges::lower_bound(positionHistory, oldest, {}, &PositionRecord::timestamp);
    positionHistory.erase(positionHistory.begin(), firstKept);
}
