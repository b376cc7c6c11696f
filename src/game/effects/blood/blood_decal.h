#pragma once

#include "engine/render/gradient.h"
#include "game/effects/blood/fade_in.h"
#include "game/effects/pool/particle_kinds.h"

class Flesh;

enum class BloodType { Body, Floor };

// A stain of blood, or a bruise: a sprite that fades in on the pixel grid, inside the mask of its surface.
class BloodDecal : public Component, public IBloodParticle {
public:
    // Its colour is picked from this. Without keys it keeps that of its template.
    engine::Gradient colorGradient;
    ::BloodType BloodType = ::BloodType::Floor;
    // The limb that it belongs to, if any.
    Ref<class Flesh> Flesh;
    Event<> Appeared;

    void InitFlesh(Ref<class Flesh> flesh) { Flesh = flesh; }
    void Appear() override;
    // The fade alone decides its opacity.
    void UpdateAlpha(float /*alpha*/) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SnapToPixels();
    Routine CopyOntoBlocks();

    Ref<engine::SpriteRenderer> _spriteRenderer;
    FadeIn _fadeIn;
};
