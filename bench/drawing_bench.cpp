/*
 * Times the drawing of a thousand scattered sprites over a tiled backdrop in an offscreen window,
 * and fails the run when a drawing takes too many draw calls. The scene is built once before the
 * timed loop, so every iteration draws the same picture.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kSpriteCount = 1000;
constexpr int kMostDrawCalls = 10;
constexpr std::array kSprites{"blocks/brick", "blocks/glass", "guns/pistol", "melee/sword", "characters/worker/head"};

// The time includes reading the picture back, which is what makes the driver finish it.
void DrawThousandSprites(benchmark::State& state) {
    const Application app;
    Window window({.Offscreen = true});
    Renderer renderer(window);
    const Rect view = CreateObject("Camera").Add<Camera>().WorldBounds();
    auto& backdrop = CreateObject("Backdrop").Add<SpriteRenderer>(LoadSprite("room/backdrop"), -1);
    backdrop.DrawMode = SpriteDrawMode::Tiled;
    backdrop.Size = view.Size();
    for (int i = 0; i < kSpriteCount; ++i) {
        SceneObject& item = CreateObject("Item");
        item.SetPose(Random::InsideUnitCircle() * view.Extents(), Random::Range(0.0f, 360.0f));
        // The index wraps round the five sprites, 200 items each, so neighbours in creation order
        // never share one. Staying within ten calls means about a hundred items in each.
        item.Add<SpriteRenderer>(LoadSprite(kSprites[i % kSprites.size()]), Random::Range(0, 10));
    }

    // One drawing ahead of the loop keeps first-time work out of the measurement.
    DrawStats stats = renderer.Draw();
    while (state.KeepRunning()) {
        stats = renderer.Draw();
        benchmark::DoNotOptimize(renderer.Capture());
    }
    state.counters["drawCalls"] = stats.DrawCalls;
    if (stats.DrawCalls > kMostDrawCalls) state.SkipWithError("Too many draw calls");
}
BENCHMARK(DrawThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
