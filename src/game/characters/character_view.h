#pragma once

#include <vector>

#include "game/entities/core/base_item_view.h"

class LegChecker;
class WeaponZoneTrigger2D;

// The item view at a character's root: whether it lives, which way it faces, and its physics while it is being placed.
class CharacterView : public BaseItemView {
public:
    Event<Ref<CharacterView>> Flipped;
    Event<Ref<CharacterView>> FlippedRight;
    Event<Ref<CharacterView>> FlippedLeft;
    // Keeps the character out of a war. The view itself never reads it.
    bool IsSleeping = false;

    void Accept(IBaseItemVisitor& visitor) override;

    // False for a limp character as well as for a dead one.
    bool IsAlive();
    // The torso.
    Ref<SceneObject> Body();
    float GetXPosition();

    bool IsRight() const { return _isRight; }
    void Flip();
    void FlipRight();
    void FLipLeft();
    void UpdateRight() { _isRight = true; }
    void UpdateLeft() { _isRight = false; }

    void TurnOffPhysics();
    void TurnOnPhysics();
    void Appear(float newAlpha);

    std::vector<Ref<WeaponZoneTrigger2D>> GetWeaponZoneTrigger2D() const;
    std::vector<Ref<LegChecker>> GetLegCheckers() const;

private:
    bool _isRight = true;
};
