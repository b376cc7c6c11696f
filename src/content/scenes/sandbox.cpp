#include "content/scenes/sandbox.h"

#include "content/scenes/shell.h"
#include "game/shell/startup/sandbox_game_entry_point.h"

namespace content {
namespace {

void BuildSandbox() {
    AddShell();
    engine::CreateObject("Entry Point").Add<SandboxGameEntryPoint>();
}

}  // namespace

void DefineSandboxScene() { engine::Scene::Current().Define(kSandboxScene, BuildSandbox); }

}  // namespace content
