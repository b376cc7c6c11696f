#pragma once

#include "game/prelude.h"

namespace content {

// What blasts leave behind: soot, and the plaster that falls from new cracks.
void DefineBlastMarks();
// The overlay of cracks on the backdrop, with its stages.
void AddCracks(SceneObject& parent);

}  // namespace content
