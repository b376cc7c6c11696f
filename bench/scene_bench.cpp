#include <benchmark/benchmark.h>

#include "game/characters/character_view.h"
#include "game/constructions/blocks/block_view.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "playtest/block_plans.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr double kMostSolverShare = 2.0;
constexpr double kMostIdleGrowth = 5.0;
constexpr double kFrameBudgetMs = 16.0;
constexpr float kFloorY = -2.8f;

double MsPerFrame(const FrameStats& stats) { return stats.FrameMs / stats.Frames; }

// Ten characters on the floor, of every kind in turn, at the given places.
std::vector<Ref<SceneObject>> SpawnCharacters(Driver& game, const std::array<float, 10>& places) {
    constexpr std::array kKinds{"Worker", "Ranger", "Knight", "Medic", "Ghoul"};
    std::vector<Ref<SceneObject>> characters;
    for (std::size_t i = 0; i < places.size(); ++i) {
        characters.emplace_back(&game.Spawn(kKinds[i % kKinds.size()], {places[i], kFloorY}));
    }
    return characters;
}

// 300 loose boxes stacked in staggered rows: a heap that the solver holds up in every frame, since every block is kept
// awake.
void PileOfBlocksAndCharacters(benchmark::State& state) {
    while (state.KeepRunning()) {
        Driver game;
        // Five on either side of the heap.
        SpawnCharacters(game, {-28.0f, -25.5f, -23.0f, -20.5f, -18.0f, 18.0f, 20.5f, 23.0f, 25.5f, 28.0f});
        for (int i = 0; i < 300; ++i) {
            const int row = i / 25;
            const float x = -12.5f + 1.05f * static_cast<float>(i % 25) + (row % 2 == 0 ? 0.0f : 0.5f);
            PutBlock("Wood Box", {x, -3.4f + 1.1f * static_cast<float>(row)});
        }
        game.Wait(3.0f);
        game.TakeStats();
        game.Wait(10.0f);
        const FrameStats stats = game.TakeStats();
        const double share = stats.FrameMs / stats.SolverMs;
        state.SetIterationTime(MsPerFrame(stats) / 1000.0);
        state.counters["solverMs"] = stats.SolverMs / stats.Frames;
        state.counters["frameToSolver"] = share;
        if (share > kMostSolverShare) state.SetLabel("over budget");
    }
}
BENCHMARK(PileOfBlocksAndCharacters)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A frozen wall `columns` wide and `rows` high, standing on the floor and centred in the room.
double IdleFrameWithWall(int columns, int rows) {
    Driver game;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) PutBlock("Stone", Cell(column - columns / 2, row));
    }
    game.Wait(2.0f);
    game.TakeStats();
    game.Wait(5.0f);
    return MsPerFrame(game.TakeStats());
}

// The time is that of an idle frame beside the larger wall.
void IdleFrameWithFrozenBlocks(benchmark::State& state) {
    while (state.KeepRunning()) {
        const double small = IdleFrameWithWall(20, 15);
        const double large = IdleFrameWithWall(50, 24);
        state.SetIterationTime(large / 1000.0);
        state.counters["idle300Ms"] = small;
        state.counters["idle1200Ms"] = large;
        state.counters["growth"] = large / small;
        if (large / small > kMostIdleGrowth) state.SetLabel("over budget");
    }
}
BENCHMARK(IdleFrameWithFrozenBlocks)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Each is handed a weapon, the way a player gives one: dragged gently into the front hand. Then war is declared. The
// time is that of the worst frame.
void TenArmedFighters(benchmark::State& state) {
    constexpr std::array kWeapons{"Pistol",  "Sword",   "Carbine", "Spear",       "Revolver",
                                  "Hatchet", "Shotgun", "Bat",     "Machine Gun", "Knife"};
    while (state.KeepRunning()) {
        Driver game;
        const std::vector<Ref<SceneObject>> characters =
            SpawnCharacters(game, {-22.5f, -17.5f, -12.5f, -7.5f, -2.5f, 2.5f, 7.5f, 12.5f, 17.5f, 22.5f});
        game.Wait(1.0f);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const Ref<SceneObject> hand = characters[i] ? characters[i]->FindChild("Front Hand") : nullptr;
            if (!hand) continue;
            SceneObject& weapon = game.Spawn(kWeapons[i], hand->Position() + Vec2(1.5f, 1.5f));
            game.PickTool(ToolModeType::Move);
            game.Down(0, weapon.Position());
            game.Move(0, hand->Position(), 0.4f);
            game.Wait(0.3f);
            game.Up(0);
        }
        game.Wait(1.0f);
        int armed = 0;
        for (const auto& view : engine::FindAll<CharacterView>()) {
            if (PickUpAiController::Instance()->GetWeaponByCharacter(view)) ++armed;
        }

        game.TakeStats();
        game.TapUi("War Button");
        game.Wait(30.0f);
        const FrameStats stats = game.TakeStats();
        state.SetIterationTime(stats.WorstFrameMs / 1000.0);
        state.counters["armed"] = armed;
        state.counters["alive"] = static_cast<double>(
            std::ranges::count_if(engine::FindAll<CharacterView>(), [](const auto& view) { return view->IsAlive(); }));
        state.counters["meanFrameMs"] = MsPerFrame(stats);
        if (stats.WorstFrameMs > kFrameBudgetMs) state.SetLabel("over budget");
    }
}
BENCHMARK(TenArmedFighters)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
