/*
 * Keeps one LiveObjects list for each costly kind and trims them all in the late frame. Objects
 * report themselves through the static methods, and OnStart adds those already in the scene. Caps
 * come from the configuration, read in OnEnable and again at each update, but a low-end session
 * uses fixed ones instead. OnStart makes that decision once, and until then the session counts as
 * a normal one.
 */
#include "game/effects/optimization/optimization_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/characters/character_view.h"
#include "game/characters/flesh/organ.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/screen/bloom_camera.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/boom.h"

namespace {

using Self = OptimizationController;

constexpr int kLowEndBloodDecals = 50;
constexpr int kLowEndCharacters = 5;
constexpr int kLowEndParticleSystems = 10;

// To destroy one of these would cut the blast short.
bool IsOutsideBlast(const Component& particles) { return !particles.GetInParent<Boom>(); }

// A device reports 0 for what it does not know.
template <typename T>
bool IsKnownAndAtMost(T value, T limit) {
    // With a limit of 3072, a value of 3072 counts and 4096 does not. Neither does 0, so an
    // unknown value never makes a device look weak.
    return value > 0 && value <= limit;
}

template <typename T>
void RegisterExisting(LiveObjects& kind) {
    // Registering twice is harmless: the list keeps the first time, so an object that has already
    // reported itself does not become younger.
    for (const Ref<T>& found : engine::FindAll<T>(Inactive::Include)) kind.Register(found);
}

}  // namespace

// Particle systems are the one kind with a filter, so those of a blast neither fill the cap nor
// fall to it.
OptimizationController::OptimizationController() : _particleSystems(IsOutsideBlast) {}

void OptimizationController::RegisterBloodDecal(Ref<BloodDecal> decal) {
    // Registered before the trim, so the new stain counts: with a cap of 50, the 51st removes the
    // oldest at once.
    Register(&Self::_bloodDecals, decal);
    // Drops land after the late frame, so their stains would end the frame over the cap.
    if (Self* instance = RecordedInstance()) instance->LimitBloodDecals();
}

void OptimizationController::UnregisterBloodDecal(Ref<BloodDecal> decal) { Unregister(&Self::_bloodDecals, decal); }
void OptimizationController::RegisterBloodParticle(Ref<BloodParticle> particle) {
    Register(&Self::_bloodParticles, particle);
}
void OptimizationController::UnregisterBloodParticle(Ref<BloodParticle> particle) {
    Unregister(&Self::_bloodParticles, particle);
}
void OptimizationController::RegisterPieceView(Ref<PieceView> piece) { Register(&Self::_pieceViews, piece); }
void OptimizationController::UnregisterPieceView(Ref<PieceView> piece) { Unregister(&Self::_pieceViews, piece); }
void OptimizationController::RegisterCharacterView(Ref<CharacterView> character) {
    Register(&Self::_characterViews, character);
}
void OptimizationController::UnregisterCharacterView(Ref<CharacterView> character) {
    Unregister(&Self::_characterViews, character);
}
void OptimizationController::RegisterParticleSystem(Ref<engine::ParticleSystem> particleSystem) {
    Register(&Self::_particleSystems, particleSystem);
}
void OptimizationController::UnregisterParticleSystem(Ref<engine::ParticleSystem> particleSystem) {
    Unregister(&Self::_particleSystems, particleSystem);
}
void OptimizationController::RegisterOrgan(Ref<Organ> organ) { Register(&Self::_organs, organ); }
void OptimizationController::UnregisterOrgan(Ref<Organ> organ) { Unregister(&Self::_organs, organ); }

void OptimizationController::Register(Kind kind, Ref<Component> component) {
    // The member pointer selects the list, which lets one function serve all six kinds.
    if (Self* instance = RecordedInstance()) (instance->*kind).Register(component);
}

void OptimizationController::Unregister(Kind kind, Ref<Component> component) {
    if (Self* instance = RecordedInstance()) (instance->*kind).Unregister(component);
}

void OptimizationController::UpdateConfig() {
    const GlobalConfigData defaults;
    // With no configuration in the scene, both sides are the defaults and every cap still gets a
    // positive value.
    const GlobalConfigData& config = _configController ? _configController->Data() : defaults;
    // A configured 0 or negative number falls back to the default, so it can mean neither "no
    // objects" nor "no limit".
    _maxBloodDecalCount = ResolveCount(config.MaxBloodDecalCount, defaults.MaxBloodDecalCount);
    _maxBloodParticleCount = ResolveCount(config.MaxBloodParticleCount, defaults.MaxBloodParticleCount);
    _maxPieceViewCount = ResolveCount(config.MaxPieceViewCount, defaults.MaxPieceViewCount);
    _maxCharacterViewCount = ResolveCount(config.MaxCharacterViewCount, defaults.MaxCharacterViewCount);
    _maxParticleSystemCount = ResolveCount(config.MaxParticleSystemCount, defaults.MaxParticleSystemCount);
    _maxOrganCount = ResolveCount(config.MaxOrganCount, defaults.MaxOrganCount);
}

void OptimizationController::OnEnable() {
    _configController = engine::Find<GlobalConfigController>();
    if (_configController) _configController->Updated.Add(this, &Self::UpdateConfig);
    // Called directly as well, so the caps are set without waiting for the first update.
    UpdateConfig();
}

void OptimizationController::OnDisable() {
    // Ends the subscription made in OnEnable, which looks for the configuration again and
    // subscribes anew.
    if (_configController) _configController->Updated.Remove(this);
}

void OptimizationController::OnStart() {
    RegisterExisting<BloodDecal>(_bloodDecals);
    RegisterExisting<BloodParticle>(_bloodParticles);
    RegisterExisting<PieceView>(_pieceViews);
    RegisterExisting<CharacterView>(_characterViews);
    RegisterExisting<engine::ParticleSystem>(_particleSystems);
    RegisterExisting<Organ>(_organs);

    _isLowFpsSession = IsLowEndDevice();
    // Puts back what an earlier DisablePostProcessing recorded. With nothing recorded, this
    // changes no camera.
    if (!_isLowFpsSession) {
        RestorePostProcessing();
        return;
    }
    // Bloom goes off on every low-end device, whatever disablePostProcessingOnLowFps says.
    if (const auto bloom = engine::Find<BloomCamera>(Inactive::Include)) bloom->Object().SetActive(false);
    if (disablePostProcessingOnLowFps) DisablePostProcessing();
}

void OptimizationController::OnLateFrame() {
    LimitBloodDecals();
    _bloodParticles.Limit(_maxBloodParticleCount);
    // A cap of 0 is a real cap, unlike a negative one: a low-end session destroys every registered
    // piece, and every organ below.
    _pieceViews.Limit(_isLowFpsSession ? 0 : _maxPieceViewCount);
    _characterViews.Limit(_isLowFpsSession ? kLowEndCharacters : _maxCharacterViewCount);
    _particleSystems.Limit(_isLowFpsSession ? kLowEndParticleSystems : _maxParticleSystemCount);
    _organs.Limit(_isLowFpsSession ? 0 : _maxOrganCount);
}

// Shared by the late frame and by registration, so both hold stains to the same cap.
void OptimizationController::LimitBloodDecals() {
    _bloodDecals.Limit(_isLowFpsSession ? kLowEndBloodDecals : _maxBloodDecalCount);
}

bool OptimizationController::IsLowEndDevice() const {
    const platform::HostDevice& device = platform::Device();
    // The editor runs on a development machine, so it is scored only on request.
    if (device.IsEditor && !allowLowFpsInEditor) return false;

    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // One point each. With the default limits, 2048 MB, 8 cores, an unknown dpi, 1920x1080 and
    // Tier1 score 2, which is low-end. Resolution needs both sides within their limits: 1280x720
    // scores, 1280x800 does not.
    const bool weaknesses[] = {
        IsKnownAndAtMost(device.MemoryMb, lowRamMb),
        IsKnownAndAtMost(device.ProcessorCount, lowCpuCores),
        IsKnownAndAtMost(device.Dpi, lowDpi),
        IsKnownAndAtMost(width, lowResolutionWidth) && IsKnownAndAtMost(height, lowResolutionHeight),
        device.GraphicsTier <= lowGpuTier,
    };
    const auto score = std::ranges::count(weaknesses, true);
    const bool isLow = score >= lowHardwareScoreThreshold;
    // The number after the slash is the threshold, not the highest possible score, which is 5.
    if (logHardwareDecision) {
        Log::Info("[Optimization] Hardware score={}/{} low={} ram={}MB cpu={} dpi={:.1f} res={}x{} gpuTier=Tier{}",
                  score, lowHardwareScoreThreshold, isLow, device.MemoryMb, device.ProcessorCount, device.Dpi, width,
                  height, static_cast<int>(device.GraphicsTier) + 1);
    }
    return isLow;
}

void OptimizationController::DisablePostProcessing() {
    for (const auto& camera : engine::FindAll<engine::Camera>(Inactive::Include)) {
        // The exchange switches the effect off and hands back the old setting. For a camera
        // already recorded, emplace keeps the first entry, so a second call cannot overwrite it
        // with false.
        _postProcessingStates.emplace(camera, std::exchange(camera->PostProcessing, false));
    }
}

void OptimizationController::RestorePostProcessing() {
    for (const auto& [camera, wasOn] : _postProcessingStates) {
        // A camera may have been destroyed since it was recorded.
        if (camera) camera->PostProcessing = wasOn;
    }
    // Emptied so that a later disabling records the settings of that time.
    _postProcessingStates.clear();
}
