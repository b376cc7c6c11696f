/*
 * Puts recorders in place of four platform services. Recorder keeps no records of its own: it
 * writes through a reference into the RecordingServices that installed it, so that struct has to
 * outlive the installed services. Its switches decide what the game is told or refused.
 */
#include "support/recording_services.h"

#include <fmt/core.h>

#include "platform/analytics.h"
#include "platform/host_app.h"
#include "platform/service.h"

namespace {

using namespace platform;

class Recorder : public HostApp, public AlarmService, public NotificationService, public AnalyticsClient {
public:
    // The API level is copied here, so a later change to the record does not reach this recorder.
    // The other switches are read at each call.
    explicit Recorder(RecordingServices& record) : _record(record) { ApiLevel = record.apiLevel; }

    bool HasPermission(const std::string& /*permission*/) const override { return _record.hasPermission; }
    void RequestPermission(const std::string& permission, int /*code*/) override {
        _record.requests.push_back(permission);
    }
    void OpenSettings(const std::string& action, const std::string& data) override {
        _record.requests.push_back(action + " " + data);
    }

    bool CanScheduleExactAlarms() const override { return _record.allowsExactAlarms; }

    void Set(AlarmMethod method, const Alarm& alarm) override {
        // Throws before anything is noted, so a refused alarm appears in neither list.
        if (_record.failingMethods.contains(method)) throw std::runtime_error("refused");
        // This list is a history that Cancel leaves alone, so its indexes need not match those of
        // the alarms.
        _record.alarmMethods.push_back(method);
        _record.alarms.push_back(alarm);
    }

    void Cancel(const PendingBroadcast& broadcast) override {
        std::erase_if(_record.alarms, [&](const Alarm& alarm) { return alarm.Broadcast.Matches(broadcast); });
    }

    void CreateChannel(const NotificationChannel& channel) override { _record.channels.push_back(channel); }
    void Post(int /*id*/, const Notification& notification) override { _record.notifications.push_back(notification); }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        // The reference stays valid because nothing is added to the events during the loop. An
        // event "level" with parameters id 3 and won 1 becomes "level id=3 won=1".
        std::string& line = _record.events.emplace_back(name);
        for (const AnalyticsParameter& parameter : parameters) {
            line += std::visit([&](const auto& value) { return fmt::format(" {}={}", parameter.Name, value); },
                               parameter.Value);
        }
    }

private:
    RecordingServices& _record;
};

}  // namespace

void RecordingServices::Install() {
    platform::Install<HostApp, Recorder>(*this);
    platform::Install<AlarmService, Recorder>(*this);
    platform::Install<NotificationService, Recorder>(*this);
    platform::Install<AnalyticsClient, Recorder>(*this);
}
