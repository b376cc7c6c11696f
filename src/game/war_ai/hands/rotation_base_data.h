#pragma once

#include "game/interaction/items/weapon_view.h"

// How an item sits in a hand.
struct RotationBaseData {
    // At 45 the item's right axis is square to the arm, and at -45 in line with it.
    float Rotation = 0.0f;
    // The arm's world angle when it takes an item on its right; 0 hangs down.
    float RotationArm = 90.0f;
    // For a hand that holds with a fixed joint.
    Vec2 ConnectedAnchor{-0.27f, 0.06f};
};

// Fills the record in for a weapon. Anything else keeps the defaults.
class PutInHandVisitor : public IBaseItemVisitor {
public:
    RotationBaseData Data;

    void Visit(MeleeWeaponView& weapon) override {
        UpdateRotation(weapon);
        Data.ConnectedAnchor.x = 0.0f;
    }
    void Visit(FirearmView& firearm) override { UpdateRotation(firearm); }

private:
    void UpdateRotation(const IRotationBaseItem& view) {
        Data.Rotation = view.Rotation();
        Data.RotationArm = view.RotationArm();
    }
};

inline RotationBaseData RotationOf(const SceneObject& item) {
    PutInHandVisitor visitor;
    if (const Ref<BaseItemView> view = item.Get<BaseItemView>()) view->Accept(visitor);
    return visitor.Data;
}
