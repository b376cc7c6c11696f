#include "content/scenes/sandbox.h"

#include "game/prelude.h"

namespace content {
namespace {

void BuildSandbox() {}

}  // namespace

void DefineSandboxScene() { engine::Scene::Current().Define(kSandboxScene, BuildSandbox); }

}  // namespace content
