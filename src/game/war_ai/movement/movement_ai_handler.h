#pragma once

#include <functional>
#include <unordered_map>

#include "game/war_ai/movement/movement.h"
#include "game/war_ai/states/war_state.h"

using MovementFactory = std::function<std::unique_ptr<IMovement>()>;

// Runs a character's current movement, and knows which kind each of its war states uses.
class MovementAiHandler {
public:
    MovementAiHandler(CharacterView& character, const WarStates& states);
    MovementAiHandler(const MovementAiHandler&) = delete;
    MovementAiHandler& operator=(const MovementAiHandler&) = delete;

    void AddMovement(std::type_index state, MovementFactory factory) { _movements[state] = std::move(factory); }

    // With a missing target, the last one stays.
    template <typename State>
    void StartMovement(Ref<CharacterView> target) {
        if (target) _closestCharacter = target;
        SetMovement<State>();
    }
    template <typename State>
    void StartMovement(Ref<Game::Core::PhysicalEntity2D> target) {
        if (target) _closestWeapon = target;
        SetMovement<State>();
    }
    // Replaces the current movement with a new one of that state's kind.
    template <typename State>
    void SetMovement() {
        SetMovement(typeid(State));
    }
    void StopMovement();
    void Update();

    Ref<CharacterView> GetNearCharacter() const { return _closestCharacter; }
    Ref<Game::Core::PhysicalEntity2D> GetNearWeapon() const { return _closestWeapon; }

private:
    void SetMovement(std::type_index state);

    std::unordered_map<std::type_index, MovementFactory> _movements;
    Ref<CharacterView> _closestCharacter;
    Ref<Game::Core::PhysicalEntity2D> _closestWeapon;
    std::unique_ptr<IMovement> _currentMovement;
};

// Gives a handler the movement factory of each state that it visits.
class MovementWarStateVisitor : public IWarStateVisitor {
public:
    MovementWarStateVisitor(CharacterView& character, MovementAiHandler& handler);

    void Visit(FollowWeaponWarState& state) override;
    void Visit(FollowEnemyWarState& state) override;
    void Visit(NoWarState& state) override;
    void Visit(RangeAttackWaState& state) override;
    void Visit(MeleeAttackWarState& state) override;

    // Toward the handler's target as it is now.
    std::unique_ptr<IMovement> GetCharacter() const;
    std::unique_ptr<IMovement> GetRangeMovement() const;
    std::unique_ptr<IMovement> GetWeapon() const;
    static std::unique_ptr<IMovement> CreateDefaultMovement();

private:
    using Factory = std::unique_ptr<IMovement> (MovementWarStateVisitor::*)() const;

    void Register(const IWarState& state, Factory factory) const;
    Ref<SceneObject> TargetTorso() const;
    template <typename Walk>
    std::unique_ptr<IMovement> WalkTo(Ref<SceneObject> target) const;

    Ref<CharacterView> _currentCharacter;
    MovementAiHandler& _handler;
};
