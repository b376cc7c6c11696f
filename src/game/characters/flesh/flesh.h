#pragma once

#include <vector>

#include "game/entities/core/physical_entity_2d.h"

class BoneEffect;
class HumonoidController;
class RagdollBalance;
class RagdollController;

// The physical entity of one limb: it bleeds, bruises and shows its bone.
class Flesh : public Game::Core::PhysicalEntity2D {
public:
    // The speeds above which a hit leaves a bruise, and shows the bone.
    float bruiseVel = 10.0f;
    float boneVel = 0.0f;
    Ref<engine::Template> bruiseDecalPrefab;
    Ref<engine::Template> bloodDecalPrefab;
    Ref<BoneEffect> bone;
    // These three are found when the limb starts.
    Ref<RagdollBalance> ragdollBalance;
    Ref<RagdollController> ragdollController;
    Ref<class HumonoidController> HumonoidController;

    void Accept(IEntityVisitor& visitor) override { visitor.Visit(*this); }
    // Its hinge is gone: the limb lies apart from its character, which no longer moves with it.
    bool IsTornOff();
    void PlayHitFX(Vec2 point, float rotation, float relVel, Ref<engine::Collider> c) override;

    // Everything but limbs that has entered the limb's triggers.
    const std::vector<Ref<PhysicalEntity2D>>& Entities() const { return _entities; }
    // Puts a blood decal on the limb and hangs it under `parent`; true when one was made.
    bool CreateParticleBloodOn(Vec2 point, Ref<SceneObject> parent);
    // One decal of that template on the limb; none without a template.
    Ref<SceneObject> CreateParticleBlood(Ref<engine::Template> decal, Vec2 point);

    void OnStart() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;
    void OnJointBreak(Ref<engine::Joint> joint) override;

private:
    Routine AnnounceToBlood();
    void SprayHitParticles(Vec2 point, float rotation, Ref<engine::Collider> c);
    bool IsSilenced() const;
    void PlayHitSounds(Vec2 point);
    void ClaimBlood(const SceneObject& effect);

    std::vector<Ref<PhysicalEntity2D>> _entities;
};
