/*
 * Looks at a joint on each physics step and, on the first step without it, marks itself for
 * destruction and sets off the sound and the blood, so that they run once.
 */
#include "game/characters/flesh/tearing_flesh.h"

#include "engine/particles/particle_system.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/effects/optimization/optimization_particle_system_tracker.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"

void TearingFlesh::OnPhysicsStep() {
    // A slow frame holds several steps, and the component lasts until its end.
    if (joint || IsMarkedForDestruction()) return;
    // Marked before the effects, so a further step in the same frame returns above, while the rest
    // of this one still runs.
    engine::DestroyComponent(this);

    PlayTearSound();
    for (const Ref<SceneObject>& blood : bloodParticles) {
        if (!blood) continue;
        blood->SetActive(true);
        if (const auto particles = blood->Get<engine::ParticleSystem>()) {
            // An object that already has a tracker keeps it and gets no second one.
            blood->GetOrAdd<OptimizationParticleSystemTracker>();
            particles->Play();
        }
    }
}

void TearingFlesh::PlayTearSound() const {
    const auto sound = Game::Audio::SoundManager::Instance();
    if (!sound || !tearingFleshSound) return;
    const Ref<HumonoidController> humanoid = GetInParent<HumonoidController>();
    sound->PlayAt(tearingFleshSound, Position(),
                  humanoid ? humanoid->GetInChildren<Game::Core::PhysicalEntity2D>() : nullptr);
}
