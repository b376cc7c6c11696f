/*
 * Offers two one-off effects to the whole scene through a singleton. The templates are loaded
 * once, in OnCreateInstance, and both play calls pass theirs to the same static Play.
 */
#pragma once

#include "game/shell/scene_singleton.h"

// Shows that an entity's "freeze" or "activate" was pressed. These effects are not pooled.
class SpecialParticleSpawnController : public SceneSingleton<SpecialParticleSpawnController> {
public:
    static constexpr std::string_view kActivatePath = "Parameters/Activate Particle";
    static constexpr std::string_view kFreezePath = "Parameters/Freeze Particle";

    Ref<engine::Template> ActivateParticle() const { return _activateParticle; }
    Ref<engine::Template> FreezeParticle() const { return _freezeParticle; }
    // If the template is empty, Play returns at once and nothing is shown, so callers need not
    // test it.
    void PlayActivateParticle(Vec2 position) { Play(_activateParticle, position); }
    void PlayFreezeParticle(Vec2 position) { Play(_freezeParticle, position); }

private:
    void OnCreateInstance() override;

    static void Play(Ref<engine::Template> effect, Vec2 position);

    Ref<engine::Template> _activateParticle;
    Ref<engine::Template> _freezeParticle;
};
