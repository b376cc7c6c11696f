#include "content/content.h"

#include "content/scenes/sandbox.h"

namespace content {

void DefineAll() { DefineSandboxScene(); }

}  // namespace content
