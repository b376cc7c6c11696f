#pragma once

namespace content {

// Everything in the blocks tab: the grid blocks, the door and the loose furniture.
void DefineBlocks();

}  // namespace content
