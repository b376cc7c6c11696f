#include "content/content.h"

#include "content/scenes/sandbox.h"
#include "content/scenes/shell.h"

namespace content {

void DefineAll() {
    DefineShellAssets();
    DefineSandboxScene();
}

}  // namespace content
