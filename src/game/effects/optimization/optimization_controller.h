#pragma once

#include "game/shell/scene_singleton.h"

class CharacterView;
class Organ;

namespace engine {
class ParticleSystem;
}

// Caps the numbers of costly objects by destroying the oldest. Registering does nothing in a scene without one.
class OptimizationController : public SceneSingleton<OptimizationController> {
public:
    static void RegisterCharacterView(Ref<CharacterView> character);
    static void UnregisterCharacterView(Ref<CharacterView> character);
    static void RegisterOrgan(Ref<Organ> organ);
    static void UnregisterOrgan(Ref<Organ> organ);
    static void RegisterParticleSystem(Ref<engine::ParticleSystem> particleSystem);
    static void UnregisterParticleSystem(Ref<engine::ParticleSystem> particleSystem);
};
