/*
 * Turns hits on a limb into blood, sounds, bruises and a visible bone, and records what enters the
 * limb's triggers. PlayHitFX sprays particles first and then, unless the sound cooldown silences
 * the limb, adds sounds, decals and the bone. Particles and sounds have separate cooldowns, which
 * live in the character's controllers and are therefore shared by its limbs. OnStart looks up
 * those controllers, and one frame later the limb is handed to the BloodController if there is
 * one.
 */
#include "game/characters/flesh/flesh.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/effects/blood/blood_controller.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/blood/bone_effect.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/sound/sound_manager.h"

void Flesh::PlayHitFX(Vec2 point, float rotation, float relVel, Ref<engine::Collider> c) {
    SprayHitParticles(point, rotation, c);
    // Particles have already passed their own cooldown. This one also holds back the decals and
    // the bone, not just the sounds.
    if (IsSilenced()) return;
    PlayHitSounds(point);

    // A bruise needs a blood decal as well as speed: with bruiseVel at 10, a hit at 12 leaves none
    // if no blood decal could be made.
    if (CreateParticleBloodOn(point, Object()) && relVel > bruiseVel) {
        if (const Ref<SceneObject> bruise = CreateParticleBlood(bruiseDecalPrefab, point)) bruise->SetParent(Object());
    }
    if (bone && relVel > boneVel) bone->Play();
}

bool Flesh::CreateParticleBloodOn(Vec2 point, Ref<SceneObject> parent) {
    const Ref<ParticleController> pool = ParticleController::TryInstance();
    if (!pool || !pool->CheckBloodCoroutine(bloodDecalPrefab)) return false;
    const Ref<SceneObject> decal = CreateParticleBlood(bloodDecalPrefab, point);
    if (!decal) return false;
    // The decal was created under this limb and is moved here, since the caller may name another
    // parent.
    decal->SetParent(parent);
    return true;
}

Ref<SceneObject> Flesh::CreateParticleBlood(Ref<engine::Template> decal, Vec2 point) {
    if (!decal) return {};
    const Ref<SceneObject> effect = ParticleController::Instance()->CreateUnderParent(decal, point, Object());
    if (!effect) return {};
    ClaimBlood(*effect);
    if (const Ref<BloodDecal> stain = effect->Get<BloodDecal>()) stain->InitFlesh(this);
    return effect;
}

void Flesh::OnStart() {
    ragdollBalance = Get<RagdollBalance>();
    ragdollController = GetInParent<RagdollController>();
    HumonoidController = ragdollController.As<class HumonoidController>();
    StartRoutineToItsEnd([this] { return AnnounceToBlood(); });
}

void Flesh::OnTriggerBegin(Ref<engine::Collider> other) {
    const Ref<PhysicalEntity2D> entity = other ? other->Get<PhysicalEntity2D>() : nullptr;
    // A limb is a physical entity too, so the cast is what keeps limbs out of the list.
    if (!entity || entity.As<Flesh>()) return;
    // The torso also hears of what enters its weapon zone.
    if (Col && !Col->Bounds().Overlaps(other->Bounds())) return;
    // Destroyed entries are dropped only when another entity enters, so a reader may meet some
    // before that. An entity that enters twice is listed twice.
    engine::EraseDestroyed(_entities);
    _entities.push_back(entity);
}

bool Flesh::IsTornOff() {
    // A part with any other role does not count as torn off, even when its link is gone.
    return ragdollBalance && ragdollBalance->role == RagdollBalance::Role::Limb && !ragdollBalance->LinkOk();
}

// A limb torn off in the player's hand holds its character no longer: the rest of it lies, rises and balances as it
// would had the player let go.
void Flesh::OnJointBreak(Ref<engine::Joint> joint) {
    // Another joint on this object can break while the limb stays on, so only the balance's own
    // hinge counts.
    if (!HumonoidController || !ragdollBalance || joint.Get() != ragdollBalance->hinge.Get() || !IsHitByHand()) return;
    HumonoidController->IsInHand = false;
}

Routine Flesh::AnnounceToBlood() {
    co_await engine::NextFrame();
    if (const Ref<BloodController> blood = BloodController::TryInstance()) blood->Add(this);
}

void Flesh::SprayHitParticles(Vec2 point, float rotation, Ref<engine::Collider> c) {
    const Ref<ParticleController> pool = ParticleController::TryInstance();
    if (!pool || !Material || Material->HitParticlesPrefabs.empty()) return;
    // Returns before Wait() is reached, so hits during the cooldown do not prolong it. Without a
    // HumonoidController there is no cooldown at all.
    if (HumonoidController && !HumonoidController->IsCooldownEnded) return;

    for (const Ref<engine::Template>& particles : Material->HitParticlesPrefabs) {
        // Effects with "Blood" in their name go under the object that was struck and move with it.
        // The others are created without that parent.
        const bool sticks = c && engine::Contains(particles->Name, "Blood");
        const Ref<SceneObject> effect =
            sticks ? pool->CreateUnderParent(particles, point, c->Object()) : pool->Create(particles, point);
        if (!effect) continue;
        ClaimBlood(*effect);
        if (Material->hitParticlesRotate) effect->SetAngle(rotation);
    }
    // The cooldown is started once for the whole set of effects, even if none of them could be
    // created.
    if (HumonoidController) HumonoidController->Wait();
}

// A severed limb no longer shares the character's cooldown.
bool Flesh::IsSilenced() const {
    return ragdollBalance && ragdollBalance->LinkOk() && ragdollController &&
           ragdollController->hitSoundCooldownNow > 0.0f;
}

void Flesh::PlayHitSounds(Vec2 point) {
    if (const auto sound = Game::Audio::SoundManager::Instance(); sound && Material) {
        for (const auto& profile : Material->HitSfx) sound->PlayAt(profile, point, this);
    }
    // The far limbs are half hidden: their hits must not silence those that the player can see.
    if (ragdollController && !engine::Contains(Name(), "Back")) ragdollController->UpdateHitSoundCooldown();
}

void Flesh::ClaimBlood(const SceneObject& effect) {
    if (const Ref<BloodParticle> blood = effect.Get<BloodParticle>()) blood->PhysicalEntity2D = this;
}
