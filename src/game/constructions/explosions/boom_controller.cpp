/*
 * Turns many separate blast hits into one batch of damage. AddToExplode stores a hit and restarts
 * a short countdown; OnFrame lets it run out and raises EndedBoom once. The batch stays in the
 * list until a listener calls Explode, which takes it and deals the damage. Particle callbacks
 * wait in a separate queue.
 */
#include "game/constructions/explosions/boom_controller.h"

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/describe.h"

using Game::Core::PhysicalEntity2D;

namespace {

constexpr float kRepeatedHitFactor = 1.25f;

}  // namespace

void BoomController::AddToExplode(Ref<PhysicalEntity2D> entity, const Game::Core::DamageInfo& damageInfo,
                                  Ref<Boom> boom) {
    if (!entity) return;
    if (const auto hit = std::ranges::find(_entitiesToExplode, entity, &Hit::entity); hit != _entitiesToExplode.end()) {
        // The new hit's own damage is ignored and the countdown goes on: 40 becomes 50, then 62.5
        // with a third hit.
        hit->damage.Multiply(kRepeatedHitFactor);
        return;
    }
    _boom = boom;
    Log::Error("ADD TO EXPLODE.. {}", Describe(entity));
    _entitiesToExplode.push_back({entity, damageInfo});
    _isTimeReset = true;
    _time = _boomDelay;
}

bool BoomController::IsContains(Ref<PhysicalEntity2D> physicalEntity2D) const {
    return _victims.contains(physicalEntity2D) ||
           std::ranges::find(_entitiesToExplode, physicalEntity2D, &Hit::entity) != _entitiesToExplode.end();
}

void BoomController::OnFrame() {
    if (_time < 0.0f) {
        _time += Time::Delta();
    } else if (std::exchange(_isTimeReset, false)) {
        // Clearing the flag in the condition keeps the event to one per countdown.
        EndBoom();
    }
}

void BoomController::Explode() {
    engine::EraseDestroyed(_victims);
    // The member is emptied first, so a hit added while damage is dealt joins the next batch and
    // cannot disturb this loop.
    for (const Hit& hit : std::exchange(_entitiesToExplode, {})) {
        if (!hit.entity || !hit.entity->Health) continue;
        const Ref<Game::Core::Health> health = hit.entity->Health;
        // Its death asks at once whether a blast was the cause.
        _victims.insert(hit.entity);
        health->ApplyDamage(hit.damage);
        // Damage may destroy the health component, so the reference is tested again. Survivors are
        // taken out, or IsContains would go on reporting them.
        if (health && health->IsAlive()) _victims.erase(hit.entity);
    }
}

void BoomController::AddParticle(std::function<void(Ref<Boom>)> createParticle) {
    _particleQueue.push_back(std::move(createParticle));
    if (!_particleCoroutine) _particleCoroutine = StartRoutine(RunParticleQueue());
}

Routine BoomController::RunParticleQueue() {
    Log::Error("DESTROY!!! ");
    co_await engine::NextFrame();
    while (!_particleQueue.empty()) {
        const std::function<void(Ref<Boom>)> callback = std::move(_particleQueue.front());
        // Removed before the call, so a callback may queue another, which this same loop then
        // runs.
        _particleQueue.pop_front();
        if (callback) callback(_boom);
    }
}
