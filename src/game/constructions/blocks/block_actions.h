#pragma once

#include "game/constructions/blocks/block_view_set.h"

// Presses the block's "freeze" button, without its particle unless asked. Harmless on a destroyed block.
void PressFreeze(Ref<BlockView> block, bool isPlayParticle = false);

// The same, but it fixes or releases this block alone, whatever construction it is in.
void PressFreezeAlone(Ref<BlockView> block);

// Takes the blocks off the grid and frees their bodies, without welding them.
void MakeClusterDynamic(const BlockList& blocks);
