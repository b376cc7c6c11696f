/*
 * Runs the random play and holds the helpers that the actions share. Play repeats the same round
 * until its time is up: Act picks an action by weight, LiftFingers cleans up after it, and
 * CheckBodies looks for bodies that have left the room. A CommandError just ends the action at
 * hand, while other exceptions leave Play. Random choices are drawn from `_random`, so adding,
 * dropping or reordering a draw changes everything that follows in a run with the same seed.
 */
#include "playtest/monkey.h"

#include "content/room/room.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/ui.h"
#include "game/entities/core/physical_entity_2d.h"

namespace playtest {
namespace {

// LiftFingers covers fingers 0 to 2. An action that put down a higher one would leave it down for
// the next.
constexpr int kFingerCount = 3;
// A body pressed into a wall is still in the room; one this far beyond its face, in an item of ordinary size, has
// gone through. The parts of a bigger item reach as much deeper as it is bigger.
constexpr float kWallDepth = 4.0f;
// A finger may let go of an item deeper in a wall than that; the wall pushes it back within a few frames. One that
// stays out for a second has gone through.
constexpr int kFramesToComeBack = 60;

}  // namespace

Monkey::Monkey(Driver& driver) : _driver(driver), _random(Random::Range(0, std::numeric_limits<int>::max())) {}

int Monkey::Play(float seconds) {
    const float end = Time::Real() + seconds;
    int actions = 0;
    // Tested between actions only, so the last one may run past the end.
    while (Time::Real() < end) {
        try {
            Act();
            ++actions;
        } catch (const CommandError&) {
            // A button was covered or a spot was taken. A player would shrug and do something else.
        }
        // Outside the try, because an action cut short by an error may have left fingers down.
        LiftFingers();
        _driver.Frames();
        CheckBodies();
    }
    return actions;
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 182, so a new item comes in 40 of 182 draws and a cleared room in 1.
    static constexpr Habit kHabits[] = {
        {40, &Monkey::SpawnNextItem},
        {6, &Monkey::ArmAndTap},
        {8, &Monkey::BuildWithBlocks},
        {12, &Monkey::Carry},
        {12, &Monkey::Throw},
        {6, &Monkey::Turn},
        {3, &Monkey::HandOver},
        {6, &Monkey::MoveCamera},
        {24, &Monkey::UseTool},
        {8, &Monkey::UseParameterPanel},
        {14, &Monkey::SetParameter},
        {6, &Monkey::ArmCharacter},
        {6, &Monkey::Stab},
        {4, &Monkey::Drive},
        {5, &Monkey::ToggleWar},
        {4, &Monkey::UseRecorder},
        {8, &Monkey::UseAnyControl},
        {1, &Monkey::ClearRoom},
        {3, &Monkey::Interrupt},
        {6, &Monkey::Idle},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    int draw = Below(total);
    const Habit* habit = kHabits;
    // Takes off weights until the rest falls within one. A draw of 50 loses 40, then 6, and the 4
    // left is below 8: BuildWithBlocks. As the draw is below the total, the loop stops inside the
    // table.
    for (; draw >= habit->weight; ++habit) draw -= habit->weight;
    (this->*habit->act)();
}

void Monkey::LiftFingers() {
    for (int finger = 0; finger < kFingerCount; ++finger) {
        if (_driver.IsDown(finger)) _driver.Up(finger);
    }
}

void Monkey::CheckBodies() {
    for (const Ref<engine::RigidBody>& body : engine::FindAll<engine::RigidBody>()) {
        // The borders of the room lie outside it.
        if (body->Type() == engine::BodyType::Kinematic) continue;
        const Vec2 position = body->WorldCenterOfMass();
        // The root's scale widens the margin: -3 for a mirrored item gives 3 and so 12 units,
        // while 0.5 counts as 1 and keeps the full 4.
        const float size = std::max(1.0f, std::abs(body->Object().Root().LocalScale().x));
        // A frozen body stays where a finger left it, which may be inside a wall; it cannot go through one.
        const bool isInRoom = body->IsFrozen() || content::kRoom.Grown(kWallDepth * size).Contains(position);
        // Kept apart from the room test, so that a frozen body with a broken position or velocity
        // is still reported.
        const bool isFinite = engine::IsFinite(position) && engine::IsFinite(body->Velocity());
        if (isInRoom && isFinite) {
            // Once seen inside again, the body starts over with a full count.
            _outsideSince.erase(body->Object().Id());
            continue;
        }
        // try_emplace keeps the frame of the first sighting. A body first seen outside at frame
        // 100 is passed over at 150 and reported from 160 on.
        const int since = _outsideSince.try_emplace(body->Object().Id(), Time::Frame()).first->second;
        // A value that is not finite gets no time to come back.
        if (isFinite && Time::Frame() - since < kFramesToComeBack) continue;
        // Counted by root, so an item of many parts gives a single line, and gives it once.
        if (!_faultyIds.insert(body->Object().Root().Id()).second) continue;
        _faults.push_back(fmt::format("frame {}: \"{}\" of \"{}\" is at ({}, {})", Time::Frame(), body->Name(),
                                      body->Object().Root().Name, position.x, position.y));
    }
}

Ref<SceneObject> Monkey::Grab(Ref<SceneObject> item) {
    // The tool comes first because picking it lets frames pass, in which the entity could move
    // away. Finger 0 must be up on entry and stays down for the caller.
    _driver.PickTool(ToolModeType::Move);
    const Ref<SceneObject> entity = AnyEntity(item);
    if (entity) _driver.Down(0, entity->Position());
    return entity;
}

void Monkey::Operate(const SceneObject& control, int finger) {
    _reached.insert("control " + control.Name);
    // Read before the press, because a handle moves along with the finger.
    const engine::Rect area = control.Get<ui::Box>()->ScreenRect();
    const bool isDragged = control.Get<ui::DragHandler>();
    _driver.DownUi(finger, control);
    if (isDragged) {
        // Braces draw x before y with any compiler; the arguments of a call have no such order.
        const Vec2 offset{Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)};
        // A small handle is still dragged some way: on a screen 800 pixels high, the reach is at
        // least 100.
        const float reach = std::max({area.Extents().x, area.Extents().y, engine::Screen::Size().y / 8.0f});
        _driver.MoveToPixel(finger, area.Center() + offset * reach, Between(0.0f, 0.4f));
    }
    if (Chance(0.3f)) _driver.Wait(Between(0.1f, 1.0f));
    _driver.Up(finger);
}

void Monkey::OperateAny(Ref<SceneObject> root, int finger) {
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<ui::Box>& box : root ? root->GetAllInChildren<ui::Box>() : engine::FindAll<ui::Box>()) {
        const bool isControl = box->Get<ui::PressHandler>() || box->Get<ui::DragHandler>();
        if (isControl && _driver.CanReach(box->Object())) controls.emplace_back(box->Object());
    }
    // With nothing in reach, no number is drawn: Below(0) would divide by zero.
    if (!controls.empty()) Operate(*controls[Below(controls.size())], finger);
}

Ref<SceneObject> Monkey::AnyEntity(Ref<SceneObject> item) {
    using Game::Core::PhysicalEntity2D;
    auto entities = item ? item->GetAllInChildren<PhysicalEntity2D>() : engine::FindAll<PhysicalEntity2D>();
    // Entities outside the room are left out, so that no finger is sent after them.
    std::erase_if(entities, [](const auto& entity) { return !content::kRoom.Contains(entity->Position()); });
    return entities.empty() ? nullptr : &entities[Below(entities.size())]->Object();
}

std::string Monkey::AnyItem(std::initializer_list<ItemType> types) {
    std::vector<LibraryEntry> items = _driver.Library();
    std::erase_if(items, [types](const LibraryEntry& item) { return std::ranges::count(types, item.Type) == 0; });
    // Play catches this and goes on with another action.
    if (items.empty()) throw CommandError("the library has no such item");
    return items[Below(items.size())].Name;
}

SceneObject& Monkey::Spawn(const std::string& item, Vec2 point) {
    SceneObject& spawned = _driver.Spawn(item, point);
    // Noted after the spawn, so an item that could not be placed does not count as reached.
    _reached.insert("item " + item);
    return spawned;
}

Vec2 Monkey::AnyPoint() {
    const engine::Rect middle{{-8.0f, -3.0f}, {8.0f, 3.0f}};
    // Nine times in ten the 16 by 6 middle, otherwise the whole room less a margin of 1.
    const engine::Rect area = Chance(0.9f) ? middle : content::kRoom.Grown(-1.0f);
    return {Between(area.Min.x, area.Max.x), Between(area.Min.y, area.Max.y)};
}

Vec2 Monkey::Near(Vec2 point, float distance) {
    return point + Vec2{Between(-distance, distance), Between(-distance, distance)};
}

Vec2 Monkey::AnyPixel() { return Vec2{Between(0.0f, 1.0f), Between(0.0f, 1.0f)} * engine::Screen::Size(); }

float Monkey::Between(float min, float max) {
    // Both ends can come up. The division is done in double because a float cannot hold every
    // 32-bit number.
    const double share = static_cast<double>(_random()) / std::mt19937::max();
    return engine::Lerp(min, max, static_cast<float>(share));
}

// Gives 0 to count - 1, and count must not be 0. Plain arithmetic gives the same result with any
// standard library, which the standard distributions do not promise.
int Monkey::Below(std::size_t count) { return static_cast<int>(_random() % count); }

}  // namespace playtest
