/*
 * Starts the engine from the command line's options, then installs the desktop's services and
 * defines the content; the scene is loaded by a separate call.
 */
#include "app/game_run.h"

#include <fmt/format.h>

#include "content/content.h"
#include "content/effects/sounds.h"
#include "content/ui/screen.h"
#include "engine/render/screen.h"
#include "game/shell/widgets/fps_controller.h"

namespace app {
namespace {

engine::ApplicationOptions EngineOptions(const Options& options, bool keepLogLines) {
    // An empty folder must leave the log's path empty too: joined to it, "game.log" would become a
    // file in the working directory.
    const std::filesystem::path& folder = options.Desktop.DataDir;
    return {.Seed = options.Seed,
            .Log = {.File = folder.empty() ? folder : folder / "game.log",
                    .Verbose = options.Verbose,
                    .KeepLines = keepLogLines}};
}

}  // namespace

GameRun::GameRun(const Options& options, bool keepLogLines)
    : _options(options), _engine(EngineOptions(options, keepLogLines)) {
    engine::Screen::SetSize(options.Width, options.Height);
    platform::InstallDesktop(options.Desktop);
    content::DefineAll();
    content::LoadEverySound();
}

GameRun::~GameRun() { _engine.Quit(); }

void GameRun::LoadScene() {
    engine::Scene& scene = engine::Scene::Current();
    // The name comes from the user, so it is checked first and the error lists the names that
    // would work.
    if (!scene.IsDefined(_options.Scene)) {
        throw std::invalid_argument(fmt::format("No scene is named \"{}\"; there are: {}", _options.Scene,
                                                fmt::join(scene.DefinedNames(), ", ")));
    }
    scene.Load(_options.Scene);
    if (_options.ShowFps)
        engine::CreateObject("FPSController").Add<FPSController>().Anchor = content::screen::kFrameRateLabel;
}

}  // namespace app
