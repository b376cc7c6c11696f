#include "game/interaction/spawning/item_visitors.h"

#include "game/characters/character_view.h"
#include "game/interaction/spawning/item_gameplay.h"

void CreateItemVisitor::Visit(CharacterView& character) { character.TurnOffPhysics(); }

void PlaceItemVisitor::Visit(CharacterView& character) { character.TurnOnPhysics(); }

void AppearItemVisitor::Visit(CharacterView& character) { character.Appear(_alpha); }

void AppearItemVisitor::VisitOther() { _itemGameplay.SetVisualAlpha(_alpha); }
