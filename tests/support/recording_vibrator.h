#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/service.h"
#include "platform/vibrator.h"

// A phone's motor that notes what it is asked: "50 ms at 128", or "50 ms" for the plain form.
class RecordingVibrator : public platform::VibratorService {
public:
    std::vector<std::string> Calls;
    bool ControlsAmplitude = true;
    // So many of the next calls throw.
    int Failures = 0;

    static RecordingVibrator& Install() { return platform::Install<VibratorService, RecordingVibrator>(); }

    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return ControlsAmplitude; }
    void VibrateOneShot(std::int64_t duration, int amplitude) override {
        Note(fmt::format("{} ms at {}", duration, amplitude));
    }
    void Vibrate(std::int64_t duration) override { Note(fmt::format("{} ms", duration)); }

private:
    void Note(std::string call) {
        if (Failures-- > 0) throw std::runtime_error("The vibrator refuses");
        Calls.push_back(std::move(call));
    }
};
