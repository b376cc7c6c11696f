#include <benchmark/benchmark.h>

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "playtest/driver.h"

namespace {

constexpr std::size_t kEntityCount = 100;
constexpr float kMinute = 60.0f;
// The recorder's track is as wide as the screen lets it be: this one holds a minute.
constexpr int kScreenWidthForAMinute = 6800;
constexpr float kHopSpeed = 3.0f;
constexpr float kHopInterval = 0.5f;
constexpr double kMostMegabytes = 30.0;
constexpr double kMostSlowdown = 2.0;

// Characters on the floor, and boxes stacked in fours beside them.
void FillRoom(playtest::Driver& game, int characters) {
    for (int i = 0; i < characters; ++i) game.Spawn("Worker", {-26.0f + 2.0f * static_cast<float>(i), -2.8f});
    for (int i = 0; engine::FindAll<Game::Core::PhysicalEntity2D>().size() < kEntityCount; ++i) {
        const int column = i / 4;
        game.Spawn("Wood Box", {26.0f - 2.0f * static_cast<float>(column), -3.4f + 1.05f * static_cast<float>(i % 4)});
    }
    game.Wait(5.0f);
}

// A hop too low to hurt.
void StirRoom() {
    for (const auto& entity : engine::FindAll<Game::Core::PhysicalEntity2D>()) {
        if (entity->Body && entity->Body->IsDynamic()) entity->Body->SetVelocity(engine::kUp * kHopSpeed);
    }
}

playtest::FrameStats Measure(playtest::Driver& game, float seconds, bool isRestless) {
    game.TakeStats();
    for (float spent = 0.0f; spent < seconds; spent += kHopInterval) {
        if (isRestless) StirRoom();
        game.Wait(kHopInterval);
    }
    return game.TakeStats();
}

double MsPerFrame(const playtest::FrameStats& stats) { return stats.FrameMs / stats.Frames; }

// A room at rest makes an ordinary frame cheap; a restless one leaves playback something to move.
void RecordAndReplayAMinute(benchmark::State& state) {
    const bool isRestless = state.range(1) != 0;
    while (state.KeepRunning()) {
        playtest::DriverOptions options;
        options.Game.Width = kScreenWidthForAMinute;
        playtest::Driver game(options);
        FillRoom(game, static_cast<int>(state.range(0)));
        const playtest::FrameStats ordinary = Measure(game, kMinute, isRestless);
        game.TapUi("Play Button");
        const playtest::FrameStats recording = Measure(game, kMinute, isRestless);
        engine::Find<TimelineSlider>()->SetTime(0.0f);
        const playtest::FrameStats playback = Measure(game, kMinute - 1.0f, isRestless);

        // The process may reuse memory that an earlier benchmark freed, so the snapshots are counted as well.
        double bytes = 0.0;
        for (const auto& snapshot : AnimationRecorderController::Instance()->Snapshots()) {
            bytes +=
                static_cast<double>(sizeof(snapshot) + snapshot.Entities().capacity() * sizeof(snapshot.Entities()[0]));
        }
        const double megabytes = std::max(bytes / 1e6, recording.RssMb - ordinary.RssMb);
        const double recordingRatio = MsPerFrame(recording) / MsPerFrame(ordinary);
        const double playbackRatio = MsPerFrame(playback) / MsPerFrame(ordinary);
        state.counters["megabytes"] = megabytes;
        state.counters["ordinaryMs"] = MsPerFrame(ordinary);
        state.counters["recordingRatio"] = recordingRatio;
        state.counters["playbackRatio"] = playbackRatio;
        if (megabytes >= kMostMegabytes) state.SkipWithError("The recording is too large");
        if (std::max(recordingRatio, playbackRatio) > kMostSlowdown) {
            state.SkipWithError(
                fmt::format("Too slow: recording {:.2f}x, playback {:.2f}x", recordingRatio, playbackRatio).c_str());
        }
    }
}
BENCHMARK(RecordAndReplayAMinute)
    ->ArgNames({"characters", "restless"})
    ->ArgsProduct({{0, 10}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
