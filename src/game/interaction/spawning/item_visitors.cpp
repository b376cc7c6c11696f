/*
 * Applies creation, placing and opacity by kind of item: characters handle their own physics and
 * fading, placed blocks are reported to PhysicsGizmos, and other items take their opacity through
 * ItemGameplay.
 */
#include "game/interaction/spawning/item_visitors.h"

#include "game/characters/character_view.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/interaction/spawning/item_gameplay.h"

void CreateItemVisitor::Visit(CharacterView& character) { character.TurnOffPhysics(); }

// The counterpart of CreateItemVisitor: without it, a created character would stay without
// physics.
void PlaceItemVisitor::Visit(CharacterView& character) { character.TurnOnPhysics(); }

void PlaceItemVisitor::Visit(BlockView& block) { PhysicsGizmos::Instance()->OnBlockPlaced(block); }

void AppearItemVisitor::Visit(CharacterView& character) { character.Appear(_alpha); }

void AppearItemVisitor::VisitOther() { _itemGameplay.SetVisualAlpha(_alpha); }
