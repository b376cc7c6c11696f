#pragma once

#include <vector>

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// What hangs together with what, as far as the recorder cares.

using EntityList = std::vector<Ref<Game::Core::PhysicalEntity2D>>;

// Fills the list with the scene's active entities, in order of their ids.
void FindActiveEntities(EntityList& entities);

// The other entity that its first working joint leads to, such as a limb's torso.
Ref<Game::Core::PhysicalEntity2D> ConnectedEntity(const Game::Core::PhysicalEntity2D& entity);
// All that a chain of joints leads to, in either direction, the entity included.
EntityList ConnectedEntities(Game::Core::PhysicalEntity2D& entity);
// The entity whose body carries one that has none, such as the root of a welded figure.
Ref<Game::Core::PhysicalEntity2D> CarrierOf(const Game::Core::PhysicalEntity2D& entity);

// What a grab takes out of a recording: the entity and its character's weapons, and `withConnected` all of its
// character, all that is jointed to it, and the character that wields it.
EntityList OverwriteEntities(Game::Core::PhysicalEntity2D& grabbed, bool withConnected);
