/*
 * Builds and runs the leg movement that goes with a character's war state. At construction a
 * visitor passes over the states and files a factory for each under its type. A start stores the
 * target in the handler, looks up the factory, replaces the current movement and starts the new
 * one. Factories read the target from the handler when they run, so it has to be stored first.
 */
#include "game/war_ai/movement/movement_ai_handler.h"

#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/movement/movement_by_legs.h"
#include "game/war_ai/states/attack_states.h"
#include "game/war_ai/states/follow_states.h"

// The factories filed here hold a reference to this handler, so it has to stay at one address
// while they are in use.
MovementAiHandler::MovementAiHandler(CharacterView& character, const WarStates& states) {
    MovementWarStateVisitor visitor(character, *this);
    for (const std::unique_ptr<IWarState>& state : states) state->Accept(visitor);
}

void MovementAiHandler::SetMovement(std::type_index state) {
    // A state that was not in the constructor's list has no factory, and at() throws for it. The
    // old movement is destroyed after the new one is built.
    _currentMovement = _movements.at(state)();
    IMovement& movement = *_currentMovement;
    Log::Error("CURRENT MOVEMTN {}", engine::ClassName(typeid(movement)));
    movement.StartMovement();
}

void MovementAiHandler::StopMovement() {
    if (_currentMovement) _currentMovement->StopMovement();
    _currentMovement.reset();
}

void MovementAiHandler::Update() {
    if (_currentMovement) _currentMovement->Update();
}

MovementWarStateVisitor::MovementWarStateVisitor(CharacterView& character, MovementAiHandler& handler)
    : _currentCharacter(character), _handler(handler) {}

void MovementWarStateVisitor::Visit(FollowWeaponWarState& state) {
    Register(state, &MovementWarStateVisitor::GetWeapon);
}

void MovementWarStateVisitor::Visit(FollowEnemyWarState& state) {
    Register(state, &MovementWarStateVisitor::GetCharacter);
}

void MovementWarStateVisitor::Visit(NoWarState& state) { Register(state, &MovementWarStateVisitor::GetCharacter); }

void MovementWarStateVisitor::Visit(RangeAttackWaState& state) {
    Register(state, &MovementWarStateVisitor::GetRangeMovement);
}

void MovementWarStateVisitor::Visit(MeleeAttackWarState& state) {
    Register(state, &MovementWarStateVisitor::GetCharacter);
}

// The factory keeps a copy of the visitor.
void MovementWarStateVisitor::Register(const IWarState& state, Factory factory) const {
    // typeid of a polymorphic reference gives the concrete state class, the same key that
    // SetMovement makes from its template argument.
    _handler.AddMovement(typeid(state), std::bind_front(factory, *this));
}

template <typename Walk>
std::unique_ptr<IMovement> MovementWarStateVisitor::WalkTo(Ref<SceneObject> target) const {
    // Without a target the state still gets a movement that SetMovement can start.
    if (!target) return CreateDefaultMovement();
    // Angles and turning speed are copied now, so a changed configuration reaches the legs with
    // the next movement.
    const GlobalConfigData& config = LiveConfig();
    return std::make_unique<Walk>(_currentCharacter->Get<HumonoidController>(), target, LimbName::kFrontLeg,
                                  LimbName::kBackLeg, config.LeftLegTargetAngle, config.RightLegTargetAngle,
                                  config.AngleThreshold, config.LegRotationSpeed);
}

std::unique_ptr<IMovement> MovementWarStateVisitor::GetCharacter() const {
    return WalkTo<MovementByLegs>(TargetTorso());
}

std::unique_ptr<IMovement> MovementWarStateVisitor::GetRangeMovement() const {
    return WalkTo<RangeMovementByLegs>(TargetTorso());
}

std::unique_ptr<IMovement> MovementWarStateVisitor::GetWeapon() const {
    const auto weapon = _handler.GetNearWeapon();
    return WalkTo<MovementByLegs>(weapon ? &weapon->Object() : nullptr);
}

std::unique_ptr<IMovement> MovementWarStateVisitor::CreateDefaultMovement() {
    Log::Error("CREATE DEAFULT!!!");
    return std::make_unique<NoMovement>();
}

Ref<SceneObject> MovementWarStateVisitor::TargetTorso() const {
    const Ref<CharacterView> target = _handler.GetNearCharacter();
    return target ? &TorsoOrRoot(*target) : nullptr;
}
