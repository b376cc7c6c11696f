#include "content/scenes/sandbox.h"

#include "content/constructions/constructions.h"
#include "content/scenes/pending_controllers.h"
#include "content/scenes/shell.h"
#include "game/shell/startup/sandbox_game_entry_point.h"

namespace content {
namespace {

void BuildSandbox() {
    AddShell();
    AddConstructions();
    AddPendingControllers();
    engine::CreateObject("Entry Point").Add<SandboxGameEntryPoint>();
}

}  // namespace

void DefineSandboxScene() { engine::Scene::Current().Define(kSandboxScene, BuildSandbox); }

}  // namespace content
