/*
 * Hands out effect objects, taking the oldest again once a template's cap is reached. Create works
 * on queues kept by template name, and CreateUnderParent builds on it. Apart from these stand two
 * other maps: CleanupExcessParticles moves objects from the active one to the pooled one through
 * ReturnToPool, and ClearAllPools destroys what both hold.
 */
#include "game/effects/pool/particle_controller.h"

#include "game/effects/masks/particle_mask_connecter.h"
#include "game/effects/pool/particle_kinds.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

bool IsGone(const Ref<SceneObject>& object) { return !object || object->IsMarkedForDestruction(); }

// 0 or less for none.
int CapOf(const SceneObject& effect) {
    const Ref<IParticle> particle = effect.Get<IParticle>();
    return particle ? particle->MaxParticlesPerType : 0;
}

}  // namespace

Ref<SceneObject> ParticleController::Create(Ref<engine::Template> effect, Vec2 position, int /*time*/) {
    Queue& live = _particlesByNames[effect->Name];
    // Destroyed instances leave first, so that they neither count against the cap nor get picked
    // for reuse.
    std::erase_if(live, IsGone);

    const int cap = CapOf(effect->Prototype());
    // With a cap of 5 and 4 alive, a fifth is made; with 5 alive, the front one is taken again.
    const bool isNew = cap <= 0 || std::ssize(live) < cap;
    const Ref<SceneObject> instance =
        isNew ? effect->Instantiate({.Position = position, .Angle = 0.0f}) : *live.front();
    if (!isNew) {
        // Moving from the front to the back makes the reused instance the youngest, so the others
        // are all taken before it comes up again.
        live.pop_front();
        instance->SetPosition(position);
        instance->SetActive(true);
    }
    live.push_back(instance);

    AfterCreated.Raise(instance);
    if (const auto particle = instance->Get<IAppearParticle>()) particle->Appear();
    // Named only now, so AfterCreated and Appear still see the name that Instantiate gave, while
    // Created sees one such as "Dust_12". A reused instance keeps its number.
    if (isNew) instance->Name = fmt::format("{}_{}", effect->Name, ++_id);
    Created.Raise(instance);
    return instance;
}

Ref<SceneObject> ParticleController::CreateUnderParent(Ref<engine::Template> effect, Vec2 position,
                                                       Ref<SceneObject> point) {
    const Ref<SceneObject> instance = Create(effect, position);
    // Create has already run Appear by this point, so an effect that needs its parent has to wait
    // for it rather than look there.
    instance->SetParent(point);
    instance->GetOrAdd<ParticleMaskConnecter>().Init(point);
    return instance;
}

void ParticleController::ReturnToPool(SceneObject& object, const std::string& templateName) {
    object.SetActive(false);
    particlePools[templateName].emplace_back(object);
}

void ParticleController::ReturnToPool(SceneObject& object) {
    // Works on a copy: "Dust(Clone)" goes to the pool "Dust", and the object itself keeps its
    // name.
    std::string name = object.Name;
    if (name.ends_with(kCloneSuffix)) name.resize(name.size() - kCloneSuffix.size());
    ReturnToPool(object, name);
}

void ParticleController::ClearAllPools() {
    for (auto* pools : {&particlePools, &activeParticles}) {
        for (const auto& [name, objects] : *pools) {
            for (const Ref<SceneObject>& object : objects) engine::Destroy(object);
        }
        pools->clear();
    }
}

void ParticleController::PrintPoolStats() const {
    Log::Info("=== Particle Pool Statistics ===");
    for (const auto& [name, pooled] : particlePools) {
        const auto active = activeParticles.find(name);
        Log::Info("{}: In pool - {}, Active - {}", name, pooled.size(),
                  active == activeParticles.end() ? 0 : active->second.size());
    }
}

void ParticleController::CleanupExcessParticles() {
    for (auto& [name, active] : activeParticles) {
        std::erase_if(active, IsGone);
        // The cap is read from an active object, since no template is at hand here; an empty queue
        // has none to ask and gets 0, which skips the loop.
        const int cap = active.empty() ? 0 : CapOf(*active.front());
        // The oldest go first: with 8 active under a cap of 5, the front three are returned.
        for (; cap > 0 && std::ssize(active) > cap; active.pop_front()) ReturnToPool(*active.front(), name);
    }
}

Routine ParticleController::DelayedCheckForExcess(float seconds) {
    co_await engine::Seconds(seconds);
    CleanupExcessParticles();
}

Routine ParticleController::WaitCheckBlood(std::string templateName) {
    _bloodWaitingStates.insert(templateName);
    co_await engine::NextFrame();
    _bloodWaitingStates.erase(templateName);
}
