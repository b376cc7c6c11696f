#include "content/scenes/pending_controllers.h"

#include "game/effects/blood/blood_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/pool/special_particle_spawn_controller.h"
#include "game/effects/sound/sound_manager.h"
#include "game/war_ai/ai_controller.h"
#include "game/weapons/syringes/dublicate_controller.h"

namespace content {
namespace {

template <typename T>
void AddIfMissing() {
    if (!engine::Find<T>(Inactive::Include)) engine::CreateObject(engine::ClassName(typeid(T))).Add<T>();
}

}  // namespace

void AddPendingControllers() {
    AddIfMissing<Game::Audio::SoundManager>();
    AddIfMissing<ParticleController>();
    AddIfMissing<SpecialParticleSpawnController>();
    AddIfMissing<BloodController>();

    AddIfMissing<DublicateController>();

    AddIfMissing<AiController>();
}

}  // namespace content
