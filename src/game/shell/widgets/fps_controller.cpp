/*
 * One endless routine turns the draw interval into _fps, while the label is shown again in each
 * late frame from the latest sample.
 */
#include "game/shell/widgets/fps_controller.h"

#include "engine/render/screen.h"
#include "engine/ui/label.h"

namespace {

constexpr float kSampleSeconds = 0.5f;
constexpr float kLowFps = 40.0f;
constexpr float kWatchedSamples = 7.0f;
constexpr float kLabelInset = 10.0f;
constexpr Vec2 kLabelSize{200.0f, 20.0f};

}  // namespace

void FPSController::OnCreateInstance() { engine::KeepAcrossScenes(Object()); }

void FPSController::OnStart() { StartRoutine(SampleRoutine()); }

void FPSController::OnLateFrame() {
    // From the screen's top left, as the label takes it.
    const Vec2 fromTop{Anchor.x, 1.0f - Anchor.y};
    // The inset changes sign across the screen: the default Anchor gives (10, 10), the opposite
    // corner lies 10 short of the far edges, and the middle gets no inset.
    const Vec2 position = fromTop * (engine::Screen::Size() - kLabelSize) + kLabelInset * (1.0f - 2.0f * fromTop);
    ui::ShowScreenLabel(position, kLabelSize, fmt::format("FPS: {:.0f}", _fps));
}

Routine FPSController::SampleRoutine() {
    while (true) {
        // A zero interval would give an infinite rate, so it is skipped and not counted.
        if (const float interval = Time::DrawInterval(); interval > 0.0f) {
            _fps = 1.0f / interval;
            // Each low sample among the first seven counted raises the event, not just the first
            // one.
            if (_fps < kLowFps && _amount < kWatchedSamples) LowFPS.Raise();
            _amount += 1.0f;
        }
        co_await engine::Seconds(kSampleSeconds);
    }
}
