#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "playtest/block_plans.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// What a player has in the room after a few minutes: people, a weapon, a car, a small brick house and boxes.
void FurnishRoom(Driver& game) {
    game.Spawn("Worker", {-8.0f, -2.8f});
    game.Spawn("Knight", {-4.0f, -2.8f});
    game.Spawn("Ranger", {6.0f, -2.8f});
    game.Spawn("Sword", {-6.0f, -3.0f});
    game.Spawn("Buggy", {10.0f, -2.5f});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (row < 3 && column > 2 && column < 5) continue;
            PutBlock("Brick", Cell(column - 2, row));
        }
    }
    for (int i = 0; i < 12; ++i)
        PutBlock("Wood Box", {-14.0f + 1.05f * static_cast<float>(i % 4), -3.4f + 1.1f * static_cast<float>(i / 4)});
    game.PlaceCamera({0.0f, 2.0f}, 9.0f);
    game.Wait(2.0f);
}

// A frame of the game and its drawing on the software renderer, on the wall clock. Reading the picture back makes the
// renderer finish it, as showing it would.
void OrdinaryFrameDrawn(benchmark::State& state) {
    Driver game({.Game = {.Width = kWidth, .Height = kHeight}});
    FurnishRoom(game);
    benchmark::DoNotOptimize(game.Picture());
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Frames();
        benchmark::DoNotOptimize(game.Picture());
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        frameMs.push_back(spent.count());
        state.SetIterationTime(spent.count() / 1000.0);
    }
    std::ranges::sort(frameMs);
    const auto share = [&](double part) { return frameMs[static_cast<std::size_t>(part * (frameMs.size() - 1))]; };
    const double totalMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0);
    state.counters["framesPerSecond"] = 1000.0 * static_cast<double>(frameMs.size()) / totalMs;
    state.counters["medianMs"] = share(0.5);
    state.counters["p99Ms"] = share(0.99);
    state.counters["worstMs"] = frameMs.back();
    state.counters["overBudget"] =
        static_cast<double>(std::ranges::count_if(frameMs, [](double ms) { return ms > kFrameBudgetMs; }));
    if (share(0.99) > kFrameBudgetMs) state.SetLabel("over budget");
}
BENCHMARK(OrdinaryFrameDrawn)->UseManualTime()->MinTime(5.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
