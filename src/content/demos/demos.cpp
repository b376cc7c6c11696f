/*
 * Registers the demo scenes by calling each group's own define function.
 */
#include "content/demos/demos.h"

namespace content {

void DefineDemos() {
    DefineAnimationDemos();
    DefinePosingDemos();
    DefineArmDemo();
}

}  // namespace content
