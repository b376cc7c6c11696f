#pragma once

#include <map>
#include <memory>

#include "game/war_ai/ai_conditional.h"
#include "game/war_ai/hands/force_handler.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"

class AnimationRecorderController;
class BaseItemView;
class PhysicalEntityControls;
class WeaponHold;

// Puts a small item into a character's hand when the player lets go of it, gently, in the character's weapon zone. It
// keeps each hold up, and ends it when the weapon, the hand or the character is lost.
class PutEntityInHandConditional : public IAiConditional {
public:
    using Entity = Ref<Game::Core::PhysicalEntity2D>;

    PutEntityInHandConditional(const std::vector<Ref<WeaponZoneTrigger2D>>& zones, const std::vector<Entity>& entities);
    ~PutEntityInHandConditional() override;

    void Update() override;

private:
    void RegisterWeaponZoneTrigger(WeaponZoneTrigger2D& zone);
    void RegisterCharacter(CharacterView& character);
    void UnregisterCharacter(CharacterView& character);
    void AddToEntities(const std::vector<Entity>& entities);
    void OnAdd(Ref<BaseItemView> view);

    // Taking.
    void AddToCollection(Ref<WeaponZoneTrigger2D> zone, PickUpCollision collision);
    void OnStop(Entity entity);
    void OnTriggerBody(PickUpCollision collision);
    void OnTriggerEntity(const PickUpCollision& collision);
    bool IsCorrectVelocityAndDirection(Entity weapon) const;
    bool IsDragged(const WeaponHold& hold) const;

    // Letting go.
    void OnBeforeRemove(Ref<BaseItemView> view);
    void OnBeforeRemoveEntity(Entity entity);
    void ReleaseWeaponFromCharacter(Ref<CharacterView> character);

    std::map<Ref<CharacterView>, std::unique_ptr<WeaponHold>> _entitiesInHandsCharacters;
    std::map<Entity, ForceHandler> _forceByEntities2D;
    // Only the last report of any zone counts.
    Ref<WeaponZoneTrigger2D> _pendingZone;
    PickUpCollision _pendingCollision;
    Ref<PhysicalEntityControls> _physicalEntityControls;
    Ref<AnimationRecorderController> _animationRecorder;
};
