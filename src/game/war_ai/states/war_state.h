#pragma once

#include <memory>
#include <typeindex>

#include "game/war_ai/ai_conditional.h"

class FlipCharacterAiHandler;
class FollowEnemyWarState;
class FollowWeaponWarState;
class MeleeAttackWarState;
class MovementAiHandler;
class NoWarState;
class RangeAttackWaState;

namespace Game::Core {
class PhysicalEntity2D;
}

using EntityList = std::vector<Ref<Game::Core::PhysicalEntity2D>>;

// Work that differs by a character's war state.
class IWarStateVisitor {
public:
    virtual ~IWarStateVisitor() = default;

    virtual void Visit(FollowWeaponWarState& state) = 0;
    virtual void Visit(FollowEnemyWarState& state) = 0;
    virtual void Visit(NoWarState& state) = 0;
    virtual void Visit(RangeAttackWaState& state) = 0;
    virtual void Visit(MeleeAttackWarState& state) = 0;
};

// What a character is doing in the war. A state keeps its fields between visits. Exit may come after the character
// is gone.
class IWarState : public engine::Tracked {
public:
    virtual void Update() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Accept(IWarStateVisitor& visitor) = 0;
};

using WarStates = std::vector<std::unique_ptr<IWarState>>;

// What the states see of the machine that owns them.
class IWarStateMachine {
public:
    virtual ~IWarStateMachine() = default;

    virtual Ref<class CharacterView> CharacterView() const = 0;
    virtual MovementAiHandler& Movement() = 0;
    virtual class FlipCharacterAiHandler& FlipCharacterAiHandler() = 0;
    virtual CharacterList GetCharacterViews() const = 0;
    virtual EntityList GetWeaponViews() const = 0;

    // A change to the current state leaves it and enters it again.
    template <typename T>
    void ChangeState() {
        ChangeStateTo(typeid(T));
    }

private:
    virtual void ChangeStateTo(std::type_index type) = 0;
};

// Peace.
class NoWarState : public IWarState {
public:
    void Update() override {}
    void Enter() override {}
    void Exit() override {}
    void Accept(IWarStateVisitor& visitor) override { visitor.Visit(*this); }
};
