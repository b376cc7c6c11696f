/*
 * Keeps one war machine for each character, whether given at the start or added later, and holds
 * the war flag. The machines get providers that ask the roster anew on each call, so they learn of
 * characters and weapons that appear after them. Derived rules define what starting and stopping
 * do.
 */
#include "game/war_ai/war/war_roster.h"

#include "game/characters/character_view.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/war/entity_war_ai_handler.h"

namespace {

template <typename View>
std::vector<Ref<View>> RegisteredAnd(const std::vector<Ref<View>>& others) {
    std::vector<Ref<View>> views = ItemController::Instance()->GetViewsBy<View>();
    views.insert(views.end(), others.begin(), others.end());
    // The starting lists are never pruned, so views destroyed since then are dropped from the
    // joined copy here.
    engine::EraseDestroyed(views);
    return views;
}

}  // namespace

WarRoster::WarRoster(CharacterList characters, std::vector<Ref<WeaponView>> weapons)
    : _startedCharacterViews(std::move(characters)), _startedWeaponViews(std::move(weapons)) {
    for (const Ref<CharacterView>& character : _startedCharacterViews) AddEntityWarAiHandler(*character);
    ItemController::Instance()->Added.Add(this, &WarRoster::OnAdd);
}

// Defined here, where EntityWarAiHandler is a complete type, as the owning pointers need in order
// to delete the machines.
WarRoster::~WarRoster() = default;

CharacterList WarRoster::GetCharacterViews() const { return RegisteredAnd(_startedCharacterViews); }

EntityList WarRoster::GetWeaponViews() const {
    EntityList weapons;
    for (const Ref<WeaponView>& view : RegisteredAnd(_startedWeaponViews)) {
        if (const auto weapon = view->Get<Game::Core::PhysicalEntity2D>()) weapons.push_back(weapon);
    }
    return weapons;
}

void WarRoster::AddEntityWarAiHandler(CharacterView& character) {
    const auto isOwn = [&character](const auto& machine) { return machine->CharacterView().Get() == &character; };
    // A starting character may also be announced by the item controller; it still gets a single
    // machine.
    if (std::ranges::any_of(_entityWarAiHandlers, isOwn)) return;
    // The providers capture the roster, which owns the machines and so outlives them. The flag
    // lets a latecomer join a war in progress.
    _entityWarAiHandlers.push_back(std::make_unique<EntityWarAiHandler>(
        character, [this] { return GetCharacterViews(); }, [this] { return GetWeaponViews(); }, _isWar));
}

void WarRoster::OnAdd(Ref<BaseItemView> view) {
    if (const Ref<CharacterView> character = view.As<CharacterView>()) AddEntityWarAiHandler(*character);
}

void WarRoster::ChangeWarState() {
    // Flipped before the call, so that code run by StartWar or StopWar already reads the new
    // value.
    _isWar = !_isWar;
    if (_isWar) {
        StartWar();
    } else {
        StopWar();
    }
}

void WarRoster::DismissRemoved() {
    const auto isRemoved = [](const auto& machine) { return !machine->CharacterView(); };
    for (const auto& machine : _entityWarAiHandlers) {
        // Stopping before the removal lets the current state run its Exit, which erasing the
        // machine alone would skip.
        if (isRemoved(machine)) machine->StopWar();
    }
    std::erase_if(_entityWarAiHandlers, isRemoved);
}
