#pragma once

#include <vector>

#include "game/entities/core/base_item_view.h"

class HumonoidController;
class LegChecker;
class WeaponZoneTrigger2D;

namespace engine {
class RigidBody;
}

// The item view at a character's root: whether it lives, which way it faces, and its physics while it is being placed.
class CharacterView : public BaseItemView {
public:
    // The view mirrors nothing itself; the listeners do. Flipped comes before the facing changes, the others after.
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
    // These three raise no event.
    void UpdateRight() { _isRight = true; }
    void UpdateLeft() { _isRight = false; }
    void UpdateFlip() { _isRight = !_isRight; }

    void TurnOffPhysics() { SetPhysical(false); }
    void TurnOnPhysics() { SetPhysical(true); }
    // Fades the limbs to that alpha.
    void Appear(float newAlpha);
    void Init() { _isInitialized = true; }

    std::vector<Ref<WeaponZoneTrigger2D>> GetWeaponZoneTrigger2D() const;
    std::vector<Ref<LegChecker>> GetLegCheckers() const;
    // One of those that are still attached.
    Ref<SceneObject> GetRandomLimb() const;
    // The resting angle of the hand that holds a weapon.
    float GetRagdollHandBalance() const;
    // Whether its legs touch the head of one of the others.
    bool IsUnderCharacterAnotherCharacter(const std::vector<Ref<CharacterView>>& characterViews) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFrame() override;

    void SetPhysical(bool isPhysical);
    Routine Fade(float startAlpha, float newAlpha);

    Ref<HumonoidController> _humonoidController;
    Ref<SceneObject> _body;
    std::vector<Ref<engine::RigidBody>> _rigidbody2Ds;
    float _lastAlpha = 0.0f;
    bool _isInitialized = false;
    bool _isRight = true;
};
