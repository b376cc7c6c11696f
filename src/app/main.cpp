/*
 * Reads the options, opens the window and runs the game until it quits. In each turn of the loop
 * the pacer waits and says how many frames to run, input is pumped before each of them, and only
 * the last one draws. A standard exception from any of this ends the program with a message and
 * status 1.
 */
#include <malloc.h>

#include <random>

#include "app/frame_pacer.h"
#include "app/game_run.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/asset_failure.h"
#include "engine/core/resources.h"
#include "engine/input/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "platform/alarms.h"

namespace {

// A software renderer takes and frees large blocks in every frame; handing them back to the system costs milliseconds.
void KeepFreedMemory() {
    // 32 << 20 is 32 MiB, so the heap gives its free end back only beyond 64 MiB.
    constexpr int kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

// The game's own icon, at a size that window managers scale down well.
engine::Bitmap WindowIcon() {
    constexpr float kPixels = 128.0f;
    // A cast to a reference throws if the icon is no vector texture.
    const auto& icon = dynamic_cast<const engine::VectorTexture&>(*engine::LoadIcon("app/icon")->Texture);
    return icon.Rasterize(kPixels / static_cast<float>(icon.Width()));
}

void Play(const app::Options& options) {
    // Declared first and so destroyed last: the engine quits after the renderer and the window are
    // gone.
    app::GameRun run(options);
    engine::Application& game = run.Engine();
    engine::Window window(
        {.Title = "Quorb Vintle", .Width = options.Width, .Height = options.Height, .Fullscreen = options.Fullscreen});
    window.SetIcon(WindowIcon());
    engine::Renderer renderer(window);
    engine::State<engine::AudioMixer>().UseSpeakers();
    // The window may not get the size asked for, as in full screen, so the scene is built only
    // after this.
    window.SyncScreenSize();
    run.LoadScene();

    engine::EventPump pump;
    app::FramePacer pacer;
    const auto draw = [&] {
        renderer.Draw();
        window.Present();
    };
    while (!game.HasQuit()) {
        const app::FramePacer::Batch batch = pacer.Next(engine::State<engine::Clock>().TargetFrameRate);
        for (int left = batch.Frames; left > 0; --left) {
            const engine::WindowEvents events = pump.Pump(window.PixelsPerPoint());
            window.SyncScreenSize();
            if (events.Focused) game.SetFocused(*events.Focused);
            if (events.Paused) game.SetPaused(*events.Paused);
            if (events.Quit) game.Quit();
            if (game.IsPaused() || game.HasQuit()) {
                // Each skipped frame passes on its share of the real time, so the clock keeps up
                // though nothing runs or draws.
                game.SkipRealTime(batch.RealSecondsEach);
                platform::Alarms().FireDue();
            } else {
                // In a batch of three, left goes 3, 2, 1, and the first two frames get an empty
                // function.
                game.RunFrame(
                    {.RealSeconds = batch.RealSecondsEach, .Draw = left == 1 ? draw : std::function<void()>()});
            }
        }
        if (const auto& failure = engine::FirstAssetFailure()) throw engine::AssetError(*failure);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    app::Options options{.Seed = std::random_device()(), .Desktop = {.DataDir = platform::DefaultDataDir()}};
    if (const std::optional<int> status = app::ParseGameOptions(options, argc, argv)) return *status;
    KeepFreedMemory();
    Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorb-vintle: {}\n", error.what());
    return 1;
}
