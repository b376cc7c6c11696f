#include "game/shell/widgets/fps_controller.h"

#include "engine/ui/label.h"

namespace {

constexpr float kSampleSeconds = 0.5f;
constexpr float kLowFps = 40.0f;
constexpr float kWatchedSamples = 7.0f;
constexpr Vec2 kLabelPosition{10.0f, 10.0f};
constexpr float kLabelHeight = 20.0f;

}  // namespace

void FPSController::OnCreateInstance() { engine::KeepAcrossScenes(Object()); }

void FPSController::OnStart() { StartRoutine(SampleRoutine()); }

void FPSController::OnLateFrame() {
    ui::ShowScreenLabel(kLabelPosition, kLabelHeight, fmt::format("FPS: {:.0f}", _fps));
}

Routine FPSController::SampleRoutine() {
    while (true) {
        if (const float interval = Time::DrawInterval(); interval > 0.0f) {
            _fps = 1.0f / interval;
            if (_fps < kLowFps && _amount < kWatchedSamples) LowFPS.Raise();
            _amount += 1.0f;
        }
        co_await engine::Seconds(kSampleSeconds);
    }
}
