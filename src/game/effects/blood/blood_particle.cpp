/*
 * Turns the hits of blood drops into a splash and a decal. A collision finds its point of contact,
 * plays the sound there, leaves a decal under the struck object and then closes the spray until
 * the end of the frame. The frame of the last splash is shared by all sprays, whereas the cooldown
 * belongs to each one.
 */
#include "game/effects/blood/blood_particle.h"

#include "engine/core/scope_exit.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/sound/sound_manager.h"

namespace {

constexpr float kInitSeconds = 0.1f;
constexpr float kFadeSeconds = 0.05f;
constexpr int kQuarterTurns = 4;

// All sprays together make one splash a frame.
struct Splashes {
    int _lastSoundFrame = -1;
};

}  // namespace

void BloodParticle::OnCreate() {
    ps = Get<engine::ParticleSystem>();
    OptimizationController::RegisterBloodParticle(this);
    OptimizationController::RegisterParticleSystem(ps);
}

void BloodParticle::OnStart() {
    StartRoutineToItsEnd([this] { return InitLater(); });
}

void BloodParticle::OnDestroy() {
    OptimizationController::UnregisterBloodParticle(this);
    OptimizationController::UnregisterParticleSystem(ps);
}

void BloodParticle::Appear() {
    // For the first tenth of a second the flag is still false and the system is left to its own
    // start; a later appearance has to play it.
    if (_isInit && ps) ps->Play();
    _fadeIn.Start(*this, Get<engine::SpriteRenderer>(), kFadeSeconds);
}

void BloodParticle::OnParticleCollision(Ref<SceneObject> other) {
    if (!ps || !sound || !IsCooldownEnded) return;
    const std::optional<engine::ParticleCollision> hit = ps->FirstCollisionWith(other);
    if (!hit) return;
    PlaySplash(hit->Intersection);
    Stain(*other, hit->Intersection);
    StartRoutine(Cooldown());
}

void BloodParticle::PlaySplash(Vec2 point) const {
    // The exchange stores the current frame and yields the one before. In frame 120 the first
    // spray finds an older number and plays; the second finds 120 and returns. The initial -1 lets
    // the very first one through.
    if (std::exchange(engine::State<Splashes>()._lastSoundFrame, Time::Frame()) == Time::Frame()) return;
    if (const auto manager = Game::Audio::SoundManager::Instance()) manager->PlayAt(sound, point, PhysicalEntity2D);
}

void BloodParticle::Stain(SceneObject& surface, Vec2 point) const {
    if (!bloodDecalPrefab) return;
    const Ref<SceneObject> decal = ParticleController::Instance()->CreateUnderParent(bloodDecalPrefab, point, surface);
    decal->SetPose(point, 90.0f * static_cast<float>(Random::Range(0, kQuarterTurns)));
}

Routine BloodParticle::InitLater() {
    co_await engine::Seconds(kInitSeconds);
    _isInit = true;
}

Routine BloodParticle::Cooldown() {
    IsCooldownEnded = false;
    // Runs however the routine ends, so a cooldown that is cut short can't leave the spray closed.
    const engine::ScopeExit ended(*this, [this] { IsCooldownEnded = true; });
    co_await engine::EndOfFrame();
}
