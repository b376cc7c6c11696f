/*
 * Holds what the random player can do, one method for each entry in the table of Act. The actions
 * work through Driver, with items, points and entities from the random helpers. Several begin with
 * Grab, which leaves finger 0 on an entity, and may end with fingers down, since Play lifts them
 * afterwards. A CommandError at any step skips the rest of the action, so what is noted in
 * `_reached` at the end of one was really carried out.
 */
#include "engine/scene/application.h"
#include "engine/ui/ui.h"
#include "game/characters/character_view.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/interaction/parameters/entity_parameters_ui.h"
#include "playtest/monkey.h"

// No call here takes two random arguments: the order in which they are drawn would be the compiler's choice.
namespace playtest {

// From a shuffled deck, so that every item comes before any comes twice.
void Monkey::SpawnNextItem() {
    if (_unspawned.empty()) _unspawned = _driver.Library();
    // A random pick from what is left, so the deck itself need not be shuffled.
    const auto next = _unspawned.begin() + Below(_unspawned.size());
    Spawn(next->Name, AnyPoint());
    // Taken out only after the spawn worked; an item that found no place stays in the deck for
    // another try.
    _unspawned.erase(next);
}

void Monkey::ArmAndTap() {
    const std::vector<LibraryEntry> items = _driver.Library();
    const std::string item = items[Below(items.size())].Name;
    _driver.Arm(item);
    for (int taps = 1 + Below(4); taps > 0; --taps) _driver.Tap(AnyPoint());
    // Arm is a tap on the item's button, so the same button is tapped before and after the
    // spawning.
    _driver.Arm(item);
    _reached.insert("gesture tap to spawn");
}

void Monkey::BuildWithBlocks() {
    // Up is listed twice, so half of the steps climb and the rest go sideways. Left and then right
    // leads back to a cell already tapped.
    constexpr Vec2 kSteps[] = {engine::kUp, engine::kUp, engine::kLeft, engine::kRight};
    const std::string item = AnyItem({ItemType::Block});
    Vec2 cell = engine::SnapToGrid(Vec2{Between(-8.0f, 8.0f), -3.5f}, Vec2(1.0f), Vec2(0.5f));
    _driver.Arm(item);
    for (int blocks = 3 + Below(8); blocks > 0; --blocks) {
        _driver.Tap(cell);
        cell += kSteps[Below(std::size(kSteps))];
    }
    _driver.Arm(item);
}

void Monkey::Carry() {
    if (!Grab()) return;
    for (int legs = 1 + Below(2); legs > 0; --legs) {
        // Drawn on its own line, because the call below draws the duration.
        const Vec2 pixel = AnyPixel();
        _driver.MoveToPixel(0, pixel, Between(0.2f, 0.8f));
        if (Chance(0.3f)) _driver.Key("U");
        // Finger 0 is still holding the entity, so the control gets finger 1.
        if (Chance(0.2f)) OperateAny(nullptr, 1);
    }
    _reached.insert("gesture carry");
}

void Monkey::Throw() {
    if (!Grab()) return;
    _driver.MoveToPixel(0, AnyPixel(), 0.3f);
    // The quick second move gives the item its speed. The finger is still down here, and
    // LiftFingers lets go.
    _driver.MoveToPixel(0, AnyPixel(), 0.1f);
    _reached.insert("gesture throw");
}

void Monkey::Turn() {
    const Ref<SceneObject> entity = Grab();
    if (!entity) return;
    // Copied, so that finger 1 circles a fixed point even if the entity moves.
    const Vec2 center = entity->Position();
    const float step = Between(-25.0f, 25.0f);
    _driver.Down(1, center + engine::kRight * 2.0f);
    // With a step of 10, the finger goes through the angles 10, 20 and so on to 120, always 2
    // units from the centre. A negative step turns the other way.
    for (int i = 1; i <= 12; ++i) _driver.Move(1, center + engine::DirectionOf(step * i) * 2.0f, 0.03f);
    _reached.insert("gesture turn");
}

void Monkey::HandOver() {
    const Ref<SceneObject> entity = Grab();
    if (!entity) return;
    // The second finger lands before the first one lifts, so that the entity is not let go in
    // between.
    _driver.Down(1, Near(entity->Position(), 0.2f));
    _driver.Up(0);
    _driver.MoveToPixel(1, AnyPixel(), 0.4f);
    _reached.insert("gesture hand over");
}

void Monkey::MoveCamera() {
    const int fingers = 1 + Below(2);
    // All fingers are down before the first one moves; otherwise two of them would make two pans
    // and no pinch.
    for (int finger = 0; finger < fingers; ++finger) _driver.Down(finger, AnyPoint());
    for (int finger = 0; finger < fingers; ++finger) _driver.MoveToPixel(finger, AnyPixel(), 0.2f);
    _reached.insert(fingers == 1 ? "gesture pan" : "gesture pinch");
}

void Monkey::UseTool() {
    const int tool = Below(kToolNames.size());
    // The names must stand in the order of ToolModeType, as the index is cast to it.
    _driver.PickTool(static_cast<ToolModeType>(tool));
    for (int taps = 1 + Below(2); taps > 0; --taps) {
        // Looked up anew for each tap, since the last one may have deleted the entity.
        const Ref<SceneObject> entity = AnyEntity();
        _driver.Tap(entity ? entity->Position() : AnyPoint());
    }
    _reached.insert(fmt::format("tool {}", kToolNames[tool]));
}

void Monkey::UseParameterPanel() {
    const Ref<SceneObject> entity = Grab();
    if (!entity) return;
    _driver.Up(0);
    // Tested again, because frames pass while the finger lifts and the entity may be gone.
    if (entity) _driver.Tap(entity->Position());
    _driver.Wait(0.3f);
    const Ref<EntityParametersUI> panel = engine::Find<EntityParametersUI>();
    // The control just used may have closed the panel, so this is asked before each use.
    for (int uses = 1 + Below(3); uses > 0 && panel->IsOpen(); --uses) {
        _reached.insert("panel parameters");
        OperateAny(panel->Object().Root());
    }
}

// Past the panel, which also reaches the ends of a slider in one jump.
void Monkey::SetParameter() {
    const Ref<SceneObject> entity = AnyEntity();
    const auto owner = entity ? entity->GetInParent<Game::Core::EntityParameters>() : nullptr;
    if (!owner || owner->parameters.empty()) return;
    // A copy, because its name is still needed after Param has let frames pass.
    const Game::Core::EntityParam parameter = owner->parameters[Below(owner->parameters.size())];
    std::optional<float> value;
    if (parameter.type == Game::Core::EntityParamType::Slider) {
        // The share goes a tenth past either end of the range, to try the limits as well.
        value = engine::Lerp(parameter.range.x, parameter.range.y, Between(-0.1f, 1.1f));
    }
    // Without a value, Param presses the parameter as a button.
    _driver.Param(owner->Object(), parameter.name, value);
    _reached.insert("parameter " + parameter.name);
}

void Monkey::ArmCharacter() {
    const std::string character = AnyItem({ItemType::Character});
    const Ref<SceneObject> holder = Spawn(character, {Between(-8.0f, 8.0f), -2.5f});
    _driver.Wait(0.4f);
    const std::string weapon = AnyItem({ItemType::Weapon, ItemType::Firearm});
    const Ref<SceneObject> item = Spawn(weapon, AnyPoint());
    const Ref<SceneObject> hand = holder ? holder->FindChild("Front Hand") : nullptr;
    // The item is tested first, because Grab without one would take any entity in the room.
    if (!item || !Grab(item) || !hand) return;
    _driver.Move(0, hand->Position(), 0.4f);
    _driver.Wait(0.3f);
}

void Monkey::Stab() {
    const auto characters = engine::FindAll<CharacterView>();
    const Ref<SceneObject> limb =
        characters.empty() ? nullptr : AnyEntity(characters[Below(characters.size())]->Object());
    if (!limb) return;
    const Vec2 target = limb->Position();
    const std::string blade = AnyItem({ItemType::Weapon, ItemType::Syringes});
    // Starts 2.5 to the left of the limb, but not left of -28 or below -3. For a limb at (-27, -4)
    // that gives (-28, -3).
    if (!Grab(Spawn(blade, {std::max(target.x - 2.5f, -28.0f), std::max(target.y, -3.0f)}))) return;
    _driver.Move(0, target, Between(0.1f, 0.4f));
    _driver.Wait(0.3f);
}

void Monkey::Drive() {
    const std::string name = AnyItem({ItemType::Transport});
    const Ref<SceneObject> vehicle = Spawn(name, {Between(-10.0f, 10.0f), -1.5f});
    _driver.PickTool(ToolModeType::Activate);
    if (vehicle) _driver.Tap(vehicle->Position());
    _driver.Wait(0.3f);
    // FindUi throws when the tap did not bring up the panel, which ends the action. The panel is
    // two levels above its button.
    const Ref<SceneObject> panel = _driver.FindUi("Leave Button").Parent()->Parent();
    _reached.insert("panel vehicle");
    for (int uses = 2 + Below(5); uses > 0; --uses) OperateAny(panel);
}

void Monkey::ToggleWar() {
    if (Chance(0.5f)) {
        _driver.Key("Space");
    } else {
        Operate(_driver.FindUi("War Button"), 0);
    }
    _driver.Wait(Between(0.5f, 3.0f));
}

void Monkey::UseRecorder() {
    // Names listed twice come up twice as often: the recording is cleared in one of five draws.
    constexpr std::array kControls{"Play Button", "Play Button", "Playhead", "Playhead", "Clear Recording Button"};
    Operate(_driver.FindUi(kControls[Below(kControls.size())]), 0);
}

// Whatever is on the screen. This is also how it finds its way out of an overlay.
void Monkey::UseAnyControl() { OperateAny(nullptr); }

void Monkey::ClearRoom() { Operate(_driver.FindUi("Clear Button"), 0); }

void Monkey::Interrupt() {
    // Half of the time a finger is holding something when the interruption comes.
    if (Chance(0.5f)) Grab();
    engine::Application& game = _driver.Engine();
    // 0 takes away the focus, 1 pauses and takes away the focus, 2 cuts the network. The names
    // noted below stand in the same order.
    const int kind = Below(3);
    game.SetFocused(kind == 2);
    game.SetPaused(kind == 1);
    _driver.SetOnline(kind != 2);
    _driver.Wait(kind == 2 ? 3.5f : 0.2f);
    // All three are put back whatever the kind, so the next action finds the game running, online
    // and in focus.
    _driver.SetOnline(true);
    game.SetPaused(false);
    game.SetFocused(true);
    _reached.insert(std::array{"device focus", "device pause", "device network"}[kind]);
}

void Monkey::Idle() { _driver.Wait(Between(0.2f, 2.0f)); }

}  // namespace playtest
