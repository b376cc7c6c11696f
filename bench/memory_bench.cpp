#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

constexpr float kMinute = 60.0f;
constexpr double kMostMegabytes = 150.0;
constexpr double kMostGrowthMegabytes = 20.0;

// The most that the process has held at once. Run on its own, the benchmark has the process to itself.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// The monkey may leave an overlay over the button; it finds its way out, as a child would.
double ResidentAfterClearing(Driver& game, Monkey& monkey) {
    for (int tries = 0;; ++tries) {
        try {
            game.TapUi("Clear Button");
            break;
        } catch (const CommandError&) {
            if (tries == 100) throw;
            monkey.Play(1.0f);
        }
    }
    game.Wait(2.0f);
    return game.TakeStats().RssMb;
}

// Random play for half an hour of game time, with the room cleared after the first five minutes and at the end.
void HalfAnHourOfRandomPlay(benchmark::State& state) {
    while (state.KeepRunning()) {
        Driver game;
        Monkey monkey(game);
        monkey.Play(5.0f * kMinute);
        const double afterFive = ResidentAfterClearing(game, monkey);
        monkey.Play(25.0f * kMinute);
        const double afterThirty = ResidentAfterClearing(game, monkey);
        const double peak = PeakResidentMb();
        state.counters["afterFiveMb"] = afterFive;
        state.counters["afterThirtyMb"] = afterThirty;
        state.counters["growthMb"] = afterThirty - afterFive;
        state.counters["peakMb"] = peak;
        state.counters["faults"] = static_cast<double>(monkey.Faults().size());
        if (peak >= kMostMegabytes || afterThirty - afterFive > kMostGrowthMegabytes) state.SetLabel("over budget");
    }
}
BENCHMARK(HalfAnHourOfRandomPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playtest
