#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// Plays at random, the way a child would: everything that a finger can do, in any order, and often two things at once.
// Its choices follow from the game's seed, so a run that goes wrong can be played again.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    // Gives the number of actions. It leaves the game running, focused and online, with no finger down.
    int Play(float seconds);

    // What it has done so far, such as "item Knife", "parameter scale", "gesture pinch" or "control War Button".
    const std::set<std::string>& Reached() const { return _reached; }
    // A line for each body that was found outside the room, or at a position that is not finite.
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    void Act();
    void LiftFingers();
    void CheckBodies();

    void SpawnNextItem();
    void ArmAndTap();
    void BuildWithBlocks();
    void Carry();
    void Throw();
    void Turn();
    void HandOver();
    void MoveCamera();
    void UseTool();
    void UseParameterPanel();
    void SetParameter();
    void ArmCharacter();
    void Stab();
    void Drive();
    void ToggleWar();
    void UseRecorder();
    void UseAnyControl();
    void ClearRoom();
    void Interrupt();
    void Idle();

    // Picks the move tool and puts finger 0 on an entity of the item, or of any item. Empty when there is none.
    Ref<SceneObject> Grab(Ref<SceneObject> item = {});
    // Presses a button for a while, or drags a slider, a joystick or a handle.
    void Operate(const SceneObject& control, int finger);
    // Any control within reach below `root`, or in the whole scene without one.
    void OperateAny(Ref<SceneObject> root, int finger = 0);
    Ref<SceneObject> AnyEntity(Ref<SceneObject> item = {});
    std::string AnyItem(std::initializer_list<ItemType> types);
    SceneObject& Spawn(const std::string& item, Vec2 point);
    // Somewhere in the room, mostly in the crowded middle.
    Vec2 AnyPoint();
    Vec2 Near(Vec2 point, float distance);
    Vec2 AnyPixel();
    float Between(float min, float max);
    int Below(std::size_t count);
    bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }

    Driver& _driver;
    std::mt19937 _random;
    std::vector<LibraryEntry> _unspawned;
    std::set<std::string> _reached;
    std::vector<std::string> _faults;
    std::set<int> _faultyIds;
    // The frame in which each body was first found outside the room, while it stays there.
    std::map<int, int> _outsideSince;
};

}  // namespace playtest
