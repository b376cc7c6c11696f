#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/core/time.h"

namespace app {
namespace {

constexpr int kMaxFramesPerDrawing = 4;
constexpr double kFrame = engine::kFrameSeconds;
// A frame may run this early, so that a display's jitter does not turn one, one into none, two.
constexpr double kSlack = kFrame / 4;

}  // namespace

FramePacer::Batch FramePacer::Next(int targetFrameRate) {
    using Seconds = std::chrono::duration<double>;
    const double period = std::max(kFrame, 1.0 / std::max(targetFrameRate, 1));
    std::this_thread::sleep_until(_last + Seconds(period - kSlack - _owed));

    const Clock::time_point now = Clock::now();
    const double elapsed = Seconds(now - _last).count();
    _last = now;
    _owed += elapsed;
    const int frames = std::clamp(static_cast<int>((_owed + kSlack) / kFrame), 1, kMaxFramesPerDrawing);
    _owed = std::min(_owed - frames * kFrame, kFrame - kSlack);
    return {frames, static_cast<float>(elapsed / frames)};
}

}  // namespace app
