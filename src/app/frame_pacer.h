#pragma once

#include <chrono>

namespace app {

// Keeps frames of a fixed length in step with the wall clock: a fast display waits, a slow one runs several frames for
// each drawing, and beyond that the game slows down.
class FramePacer {
public:
    struct Batch {
        int Frames;
        float RealSecondsEach;
    };

    // Sleeps until a drawing is due.
    Batch Next(int targetFrameRate);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    // Real seconds that no frame has stood for yet; below zero when the game is ahead.
    double _owed = 0.0;
};

}  // namespace app
