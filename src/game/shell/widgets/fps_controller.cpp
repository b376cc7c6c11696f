#include "game/shell/widgets/fps_controller.h"

#include "engine/ui/label.h"

namespace {

constexpr float kSampleSeconds = 0.5f;
constexpr float kLowFps = 40.0f;
constexpr float kWatchedSamples = 7.0f;
constexpr Vec2 kLabelPosition{10.0f, 10.0f};
constexpr float kLabelHeight = 20.0f;

// A slow display runs several frames of the game for each picture, and it is the pictures that the player counts.
class DrawClock : public engine::System {
public:
    float Interval() const { return _interval > 0.0f ? _interval : Time::RealDelta(); }

    void DrawOverlay(engine::OverlayPainter& /*painter*/) override {
        const double now = engine::State<engine::Clock>().Real;
        if (_lastDrawn) _interval = static_cast<float>(now - *_lastDrawn);
        _lastDrawn = now;
    }

private:
    std::optional<double> _lastDrawn;
    float _interval = 0.0f;
};

}  // namespace

void FPSController::OnCreateInstance() { engine::KeepAcrossScenes(Object()); }

void FPSController::OnStart() { StartRoutine(SampleRoutine()); }

void FPSController::OnLateFrame() {
    ui::ShowScreenLabel(kLabelPosition, kLabelHeight, fmt::format("FPS: {:.0f}", _fps));
}

Routine FPSController::SampleRoutine() {
    while (true) {
        if (const float interval = engine::State<DrawClock>().Interval(); interval > 0.0f) {
            _fps = 1.0f / interval;
            if (_fps < kLowFps && _amount < kWatchedSamples) LowFPS.Raise();
            _amount += 1.0f;
        }
        co_await engine::Seconds(kSampleSeconds);
    }
}
