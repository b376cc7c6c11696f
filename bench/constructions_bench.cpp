/*
 * Builds a frozen wall, sets off charges in it or puts one more block beside it, and reports the
 * worst frame as the benchmark's time. Each iteration makes its own Driver and drops one TakeStats
 * result just before the action, so that building the wall stays out of the figures. Going over
 * budget only sets a label; the run still counts.
 */
#include <benchmark/benchmark.h>

#include "game/constructions/blocks/block_view.h"
#include "game/entities/parameters/entity_parameters.h"
#include "playtest/block_plans.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr double kBlastBudgetMs = 16.0;
constexpr double kPlacementBudgetMs = 4.0;

// 300 frozen blocks, with TNT in the given columns of the middle row. Gives the TNT.
BlockList BuildWall(Driver& driver, std::string_view item, const std::vector<int>& tntColumns) {
    BlockList charges;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // kRows / 2 is 7 in whole numbers, so seven rows lie on either side of the charges.
            const bool isTnt = row == kRows / 2 && std::ranges::count(tntColumns, column) > 0;
            const Ref<BlockView> block = PutBlock(isTnt ? "TNT" : item, Cell(column, row));
            if (isTnt) charges.push_back(block);
        }
    }
    driver.Wait(1.0f);
    return charges;
}

void Report(benchmark::State& state, const FrameStats& stats, double budgetMs) {
    // The library wants seconds: a worst frame of 16 ms goes in as 0.016.
    state.SetIterationTime(stats.WorstFrameMs / 1000.0);
    state.counters["meanFrameMs"] = stats.FrameMs / stats.Frames;
    state.counters["blocksLeft"] = static_cast<double>(engine::FindAll<BlockView>().size());
    if (stats.WorstFrameMs > budgetMs) state.SetLabel("over budget");
}

// In all of them, the time is that of the worst frame.
void ChargesInAWall(benchmark::State& state, std::string_view item, const std::vector<int>& tntColumns) {
    while (state.KeepRunning()) {
        Driver driver;
        const BlockList charges = BuildWall(driver, item, tntColumns);
        driver.TakeStats();
        for (const Ref<BlockView>& charge : charges) driver.Param(charge->Object(), Game::Core::ParamKey::kActivate);
        driver.Wait(8.0f);
        Report(state, driver.TakeStats(), kBlastBudgetMs);
    }
}

// Columns 4, 10 and 15 leave runs of 4, 5, 4 and 4 plain blocks in the charged row.
void ThreeChargesInAWall(benchmark::State& state, std::string_view item) { ChargesInAWall(state, item, {4, 10, 15}); }

void OneChargeInAWall(benchmark::State& state, std::string_view item) { ChargesInAWall(state, item, {10}); }

void OneMoreBlockBesideAWall(benchmark::State& state) {
    while (state.KeepRunning()) {
        Driver driver;
        BuildWall(driver, "Stone", {});
        // Done before the statistics are emptied, so that only the placement is measured.
        driver.ShowItemButton("Stone");
        driver.TakeStats();
        driver.Spawn("Stone", Cell(-1, 2));
        driver.Wait(0.5f);
        Report(state, driver.TakeStats(), kPlacementBudgetMs);
    }
}

// Manual time makes the library use Report's figure and not the whole iteration, wall building
// included.
void WorstFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ThreeChargesInAWall, planks, "Planks")->Apply(WorstFrame);
BENCHMARK_CAPTURE(ThreeChargesInAWall, brick, "Brick")->Apply(WorstFrame);
BENCHMARK_CAPTURE(ThreeChargesInAWall, stone, "Stone")->Apply(WorstFrame);
BENCHMARK_CAPTURE(OneChargeInAWall, stone, "Stone")->Apply(WorstFrame);
BENCHMARK(OneMoreBlockBesideAWall)->Apply(WorstFrame);

}  // namespace
}  // namespace playtest
