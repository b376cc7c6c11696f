#include "content/content.h"

#include "content/materials/materials.h"
#include "content/scenes/sandbox.h"
#include "content/scenes/shell.h"
#include "content/scenes/tutorial.h"

namespace content {

void DefineAll() {
    DefineShellAssets();
    DefineTutorial();
    DefineMaterials();
    DefineSandboxScene();
}

}  // namespace content
