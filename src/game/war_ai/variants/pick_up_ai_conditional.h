#pragma once

#include <functional>
#include <map>

#include "game/interaction/items/weapon_view.h"
#include "game/war_ai/hands/force_handler.h"
#include "game/war_ai/hands/weapon_zone_trigger_2d.h"
#include "game/war_ai/states/war_state.h"

class PhysicalEntityControls;

// Another way of taking weapons, which the game does not use: a character takes what touches its trigger point, if its
// war state allows, and welds it to the hand for good.

struct PickUpResult {
    bool CanPickUp = false;
    Ref<Game::Core::PhysicalEntity2D> Target{};
    ::TypeHand TypeHand = ::TypeHand::OneHand;
};

struct TakeWeaponInHandResult {
    bool IsTaken = false;
    Ref<Game::Core::PhysicalEntity2D> Target{};
};

// What the decision needs to know of the rule.
class IPickUpAiConditional {
public:
    virtual ~IPickUpAiConditional() = default;

    // Those that have been taken.
    virtual const EntityList& PickUpEntities() const = 0;
    virtual Ref<class PhysicalEntityControls> PhysicalEntityControls() const = 0;
    virtual const std::map<Ref<Game::Core::PhysicalEntity2D>, ForceHandler>& ForceByEntities2D() const = 0;
};

// Decides by a character's war state whether it takes an item: armed or arming, it takes whatever is free; otherwise
// only what the player gently brings to its front hand.
class PickUpWarStateVisitor : public IWarStateVisitor {
public:
    PickUpWarStateVisitor(const IPickUpAiConditional& rule, PickUpCollision collision,
                          std::function<void(PickUpResult)> callback);

    void Visit(FollowWeaponWarState& /*state*/) override { Snatch(); }
    void Visit(RangeAttackWaState& /*state*/) override { Snatch(); }
    void Visit(MeleeAttackWarState& /*state*/) override { Snatch(); }
    void Visit(FollowEnemyWarState& /*state*/) override { Receive(); }
    void Visit(NoWarState& /*state*/) override { Receive(); }

private:
    void Snatch() const;
    void Receive() const;
    bool IsHandedOver() const;
    void Answer(bool isWilling, Ref<Game::Core::PhysicalEntity2D> hand) const;

    const IPickUpAiConditional& _rule;
    PickUpCollision _collision;
    std::function<void(PickUpResult)> _callback;
};

class PickUpAiConditional : public IAiConditional, public IPickUpAiConditional {
public:
    PickUpAiConditional();

    void Update() override {}
    const EntityList& PickUpEntities() const override { return _pickUpEntities; }
    Ref<::PhysicalEntityControls> PhysicalEntityControls() const override;
    const std::map<Ref<Game::Core::PhysicalEntity2D>, ForceHandler>& ForceByEntities2D() const override {
        return _forceByEntities2D;
    }

private:
    void OnAdd(Ref<BaseItemView> view);
    void OnTrigger(PickUpCollision collision);
    void Take(Game::Core::PhysicalEntity2D& weapon, Game::Core::PhysicalEntity2D& hand);

    EntityList _pickUpEntities;
    std::map<Ref<Game::Core::PhysicalEntity2D>, ForceHandler> _forceByEntities2D;
};
