#include "content/content.h"

#include "content/characters/characters.h"
#include "content/materials/materials.h"
#include "content/scenes/sandbox.h"
#include "content/scenes/shell.h"
#include "content/scenes/tutorial.h"

namespace content {

void DefineAll() {
    DefineShellAssets();
    DefineTutorial();
    DefineMaterials();
    DefineCharacters();
    DefineSandboxScene();
}

}  // namespace content
