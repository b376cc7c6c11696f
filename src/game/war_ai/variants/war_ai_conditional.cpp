/*
 * Updates the machines of the roster each frame, flips the war on a key press and passes each
 * switch on to all of them.
 */
#include "game/war_ai/variants/war_ai_conditional.h"

#include "engine/input/input.h"
#include "game/war_ai/war/entity_war_ai_handler.h"

WarAiConditional::WarAiConditional(CharacterList characters, std::vector<Ref<WeaponView>> weapons)
    : WarRoster(std::move(characters), std::move(weapons)) {}

void WarAiConditional::Update() {
    // Dismissal comes first, so that the loop below meets only machines whose character still
    // exists.
    DismissRemoved();
    if (engine::Input::KeyPressed(engine::Key::Space)) ChangeWarState();
    for (const auto& machine : _entityWarAiHandlers) machine->Update();
}

void WarAiConditional::StartWar() {
    for (const auto& machine : _entityWarAiHandlers) machine->StartWar();
}

void WarAiConditional::StopWar() {
    for (const auto& machine : _entityWarAiHandlers) machine->StopWar();
}
