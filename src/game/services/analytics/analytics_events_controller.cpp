/*
 * Adds up frame times into a total that carries over between runs, and sends an event for each
 * play-time milestone passed and for each stage of item types tried. OnCreateInstance restores the
 * total and the counters from the preferences, OnFrame advances them, and TrackItemSpawned feeds
 * the content side. The preferences hold all lasting state, so their keys must stay stable or
 * milestones would be sent again.
 */
#include "game/services/analytics/analytics_events_controller.h"

#include <sstream>

#include <fmt/format.h>

#include "game/interaction/items/item_type.h"
#include "platform/preferences.h"

namespace Game::Analytics {
namespace {

using platform::Preferences;

// A longer frame is a stall, or a return from the background.
constexpr float kLongestCountedFrame = 1.0f;
constexpr double kSecondsPerMinute = 60.0;
constexpr int kExtraMilestoneMinutes = 30;
// Over three years of play. A stored total beyond it is damage, and would send milestones without end.
constexpr float kMaxTotalSeconds = 1e8f;

constexpr std::size_t kItemsToFillAType = 3;
constexpr const char* kHalfEvent = "unlocked_content_half";
constexpr const char* kFullEvent = "unlocked_content_full";
constexpr const char* kFilledEvent = "unlocked_content_full3";

std::string SpawnedKey(ItemType type) { return fmt::format("SpawnedItems_{}", ItemTypeName(type)); }

std::string SentKey(std::string_view eventName) { return fmt::format("EventSent_{}", eventName); }

bool WasSent(std::string_view eventName) { return Preferences().GetInt(SentKey(eventName)) == 1; }

// Splits the comma-separated list that TrackItemSpawned writes, so an item name must not contain a
// comma. A type without a stored list gives no names.
std::vector<std::string> SpawnedNames(ItemType type) {
    std::vector<std::string> names;
    std::istringstream list(Preferences().GetString(SpawnedKey(type)));
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}

}  // namespace

void AnalyticsEventsController::OnCreateInstance() {
    engine::KeepAcrossScenes(Object());
    const float total = Preferences().GetFloat(TotalEngagementKey);
    // NaN fails both comparisons, so it becomes 0 as well.
    _totalEngagementTimeAtStart = total >= 0.0f && total <= kMaxTotalSeconds ? total : 0.0f;
    // Keeps the index between -1 (nothing sent) and 15 (the last of 16 entries), so a damaged
    // value cannot index outside the array.
    _lastMilestoneIndex = std::clamp<int>(Preferences().GetInt(LastMilestoneKey, -1), -1, std::size(_milestones) - 1);
    _extraMilestonesSent = std::max(Preferences().GetInt(ExtraMilestonesSentKey), 0);
    _providers.push_back(std::make_unique<CustomEventAnalyticsProvider>());
    for (const auto& provider : _providers) provider->Initialize();
}

void AnalyticsEventsController::OnFrame() {
    if (Time::RealDelta() >= kLongestCountedFrame) return;
    _sessionEngagementTime += Time::RealDelta();
    CheckEngagementMilestones();
}

void AnalyticsEventsController::OnPause(bool paused) {
    // A paused app may be ended by the system without OnQuit, so the total is saved here too.
    if (paused) SaveTotal();
}

void AnalyticsEventsController::SaveTotal() const {
    // Writes the full total, including what was loaded at the start, so saving repeatedly does not
    // count any time twice.
    Preferences().SetFloat(TotalEngagementKey, static_cast<float>(TotalSeconds()));
    Preferences().Save();
}

void AnalyticsEventsController::LogEvent(const std::string& eventName) {
    for (const auto& provider : _providers) provider->LogEvent(eventName);
}

void AnalyticsEventsController::CheckEngagementMilestones() {
    const double minutes = TotalSeconds() / kSecondsPerMinute;
    // A loop, because a restored total can be several milestones ahead of the stored index. With
    // 185 seconds (3.08 minutes) and index -1 it sends 1, 2 and 3, then returns at 4.
    while (_lastMilestoneIndex + 1 < std::ssize(_milestones)) {
        const int milestone = _milestones[_lastMilestoneIndex + 1];
        if (minutes < milestone) return;
        SendEngagement(milestone, LastMilestoneKey, ++_lastMilestoneIndex);
    }
    // Reached only when the whole list has been sent, so the index points at the last entry, 120.
    const int lastListed = _milestones[_lastMilestoneIndex];
    // At 185 minutes, (185 - 120) / 30 is 2.17, so two extras are due: 150 and 180.
    const int extrasDue = static_cast<int>((minutes - lastListed) / kExtraMilestoneMinutes);
    while (_extraMilestonesSent < extrasDue) {
        ++_extraMilestonesSent;
        SendEngagement(lastListed + kExtraMilestoneMinutes * _extraMilestonesSent, ExtraMilestonesSentKey,
                       _extraMilestonesSent);
    }
}

void AnalyticsEventsController::SendEngagement(int minutes, const char* counterKey, int counter) {
    // The reports know the event by this spelling.
    LogEvent(fmt::format("engagemnet_{}m", minutes));
    Preferences().SetInt(counterKey, counter);
}

void AnalyticsEventsController::TrackItemSpawned(ItemType category, const std::string& itemName) {
    if (WasSent(kHalfEvent) && WasSent(kFullEvent) && WasSent(kFilledEvent)) return;
    std::vector<std::string> names = SpawnedNames(category);
    // Only distinct names count; spawning the same item again changes nothing.
    if (std::ranges::find(names, itemName) != names.end()) return;
    names.push_back(itemName);
    Preferences().SetString(SpawnedKey(category), fmt::to_string(fmt::join(names, ",")));
    Preferences().Save();
    CheckContentMilestones();
}

void AnalyticsEventsController::CheckContentMilestones() {
    constexpr int kTypeCount = kItemTypes.size();
    int seen = 0;
    int filled = 0;
    for (const ItemType type : kItemTypes) {
        const std::size_t count = SpawnedNames(type).size();
        if (count > 0) ++seen;
        if (count >= kItemsToFillAType) ++filled;
    }
    // Doubling avoids integer division, which would round half of an odd count down: of 5 types, 3
    // are needed, since 2 * 2 < 5. The checks are independent, so one new item can trigger several
    // events.
    if (seen * 2 >= kTypeCount) SendContentEventOnce(kHalfEvent);
    if (seen == kTypeCount) SendContentEventOnce(kFullEvent);
    if (filled == kTypeCount) SendContentEventOnce(kFilledEvent);
}

void AnalyticsEventsController::SendContentEventOnce(const std::string& eventName) {
    if (WasSent(eventName)) return;
    // Marked and saved before sending: a crash in between loses the event but cannot send it
    // twice.
    Preferences().SetInt(SentKey(eventName), 1);
    Preferences().Save();
    const EventParameters parameters{{"engagement", static_cast<int>(TotalSeconds())}};
    for (const auto& provider : _providers) provider->LogEvent(eventName, parameters);
}

}  // namespace Game::Analytics
