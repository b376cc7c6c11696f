/*
 * Runs the war from frame to frame: it shows the button while there are opponents and switches the
 * war by button, by key or when opponents run out. The base class flips the war flag and calls
 * StartWar or StopWar here, which pass the switch to the machines and to AiController. Starting
 * and updating involve the living only, while stopping reaches every machine.
 */
#include "game/war_ai/war/war_conditional.h"

#include "engine/input/input.h"
#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/tools/move_grabbed.h"
#include "game/shell/ui_controller.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/war/entity_war_ai_handler.h"
#include "game/war_ai/war/war_button.h"

using Game::Core::PhysicalEntity2D;

WarConditional::WarConditional(CharacterList characters, std::vector<Ref<WeaponView>> weapons)
    : WarRoster(std::move(characters), std::move(weapons)) {
    MoveGrabbed& moveTool = *ItemController::Instance()->GetGrabbed<MoveGrabbed>();
    moveTool.StartMoved.Add(this, &WarConditional::OnStartTake);
    moveTool.StopMoved.Add(this, &WarConditional::OnEndTake);
    // The window must have found its button by now, since the subscription goes straight through
    // to it.
    Window()->WarButton()->Clicked.Add(this, &WarConditional::OnWar);
}

Ref<AiWindow> WarConditional::Window() { return UiController::Instance()->GetWindow<AiWindow>(); }

void WarConditional::Update() {
    DismissRemoved();
    // Taken after the dismissal and used for the whole frame, so the opponents counted are the
    // same ones that are updated.
    const std::vector<Ref<EntityWarAiHandler>> living = EntityWarAiHandlers();
    const bool hasOpponents = living.size() > 1;

    ShowButton(hasOpponents);
    if (!living.empty() && engine::Input::KeyPressed(engine::Key::Space)) ChangeWarState();
    // Tested after the key. With one character left, Space starts a war that this line ends in the
    // same frame; if Space has just ended one, the flag is already down and it is not flipped
    // back.
    if (IsWar() && !hasOpponents) ChangeWarState();
    for (const Ref<EntityWarAiHandler>& machine : living) machine->Update();
}

CharacterList WarConditional::GetCharacterViews() const {
    // The machines' provider calls this override once the rule is built, so their search for
    // enemies is given the living only.
    CharacterList characters = WarRoster::GetCharacterViews();
    std::erase_if(characters, std::not_fn(IsLiving));
    return characters;
}

std::vector<Ref<EntityWarAiHandler>> WarConditional::EntityWarAiHandlers() const {
    std::vector<Ref<EntityWarAiHandler>> living;
    for (const auto& machine : _entityWarAiHandlers) {
        if (IsLiving(machine->CharacterView())) living.emplace_back(*machine);
    }
    return living;
}

void WarConditional::OnStartTake(Ref<PhysicalEntity2D> entity) {
    if (!entity) return;
    const auto living = EntityWarAiHandlers();
    const auto held =
        std::ranges::find(living, entity->GetInParent<CharacterView>(),
                          [](const Ref<EntityWarAiHandler>& machine) { return machine->CharacterView(); });
    // Something that belongs to no living fighter clears the note, so that its release reaches
    // nobody.
    _lastReleaseHandler = held == living.end() ? nullptr : *held;
    if (_lastReleaseHandler) _lastReleaseHandler->Take(entity);
}

void WarConditional::OnEndTake(Ref<PhysicalEntity2D> entity) {
    // The owner is not looked up again: the machine noted at the grab hears of the release even if
    // its character has died since.
    if (_lastReleaseHandler) _lastReleaseHandler->OnRelease(entity);
    _lastReleaseHandler = nullptr;
}

void WarConditional::StartWar() {
    for (const Ref<EntityWarAiHandler>& machine : EntityWarAiHandlers()) machine->StartWar();
    AiController::Instance()->StartWar();
}

// For the limp and the dead too: nobody shall wake up fighting, and no gun go on firing.
void WarConditional::StopWar() {
    for (const auto& machine : _entityWarAiHandlers) machine->StopWar();
    AiController::Instance()->StopWar();
}

void WarConditional::ShowButton(bool isVisible) {
    // Update calls this every frame; without the check the animation would restart each time and
    // never finish.
    if (isVisible == _isButtonVisible) return;
    _isButtonVisible = isVisible;
    if (isVisible) {
        Window()->WarButton()->Appear();
    } else {
        Window()->WarButton()->Hide();
    }
}
