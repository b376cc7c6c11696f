#pragma once

#include "game/entities/core/base_item_view.h"
#include "game/entities/core/entity_2d_rotator.h"
#include "game/interaction/items/item_visitor.h"

class TipTrigger2D;

namespace Game::Core {
class PhysicalEntity2D;
}

enum class TypeHand { OneHand, TwoHand };

// How an item sits in a character's hand: its own angle, and that of the arm.
class IRotationBaseItem {
public:
    virtual ~IRotationBaseItem() = default;
    virtual float Rotation() const = 0;
    virtual float RotationArm() const = 0;
};

// The view of something that a character can fight with.
class WeaponView : public BaseItemView, public IRotationBaseItem {
public:
    float _rotation = 0.0f;
    float _rotationArm = 90.0f;
    ::TypeHand TypeHand = ::TypeHand::TwoHand;
    // The point that the hand holds; may be missing.
    Ref<SceneObject> ConnectPoint;
    class Entity2DRotator Entity2DRotator;

    float Rotation() const override { return _rotation; }
    float RotationArm() const override { return _rotationArm; }
};

class FirearmView : public WeaponView {
public:
    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
};

// A melee weapon's tip has entered an entity.
struct MeleeWeaponCollision {
    Ref<MeleeWeaponView> Weapon;
    Ref<Game::Core::PhysicalEntity2D> PhysicalEntity2D;
};

class MeleeWeaponView : public WeaponView {
public:
    // A blunt weapon has none.
    Ref<TipTrigger2D> _tipTrigger2D;
    Event<const MeleeWeaponCollision&> OnTriggered;

    void Accept(IBaseItemVisitor& visitor) override { visitor.Visit(*this); }
    void OnCreate() override;
};
