#pragma once

#include <map>

#include "game/effects/optimization/live_objects.h"
#include "game/shell/scene_singleton.h"
#include "platform/device.h"

class BloodDecal;
class BloodParticle;
class CharacterView;
class GlobalConfigController;
class Organ;
class PieceView;

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

// Caps the numbers of costly objects by destroying the oldest, late in each frame. A weak device plays the whole run
// with tighter caps and without bloom.
class OptimizationController : public SceneSingleton<OptimizationController> {
public:
    // A device scores a point for each of these that it does not exceed.
    int lowRamMb = 3072;
    int lowCpuCores = 4;
    float lowDpi = 200.0f;
    int lowResolutionWidth = 1280;
    int lowResolutionHeight = 720;
    platform::GraphicsTier lowGpuTier = platform::GraphicsTier::Tier1;
    // From this score on it is low-end.
    int lowHardwareScoreThreshold = 2;
    bool logHardwareDecision = false;
    bool allowLowFpsInEditor = false;
    bool disablePostProcessingOnLowFps = true;

    OptimizationController();

    // These do nothing in a scene without a controller.
    static void RegisterBloodDecal(Ref<BloodDecal> decal);
    static void UnregisterBloodDecal(Ref<BloodDecal> decal);
    static void RegisterBloodParticle(Ref<BloodParticle> particle);
    static void UnregisterBloodParticle(Ref<BloodParticle> particle);
    static void RegisterPieceView(Ref<PieceView> piece);
    static void UnregisterPieceView(Ref<PieceView> piece);
    static void RegisterCharacterView(Ref<CharacterView> character);
    static void UnregisterCharacterView(Ref<CharacterView> character);
    static void RegisterParticleSystem(Ref<engine::ParticleSystem> particleSystem);
    static void UnregisterParticleSystem(Ref<engine::ParticleSystem> particleSystem);
    static void RegisterOrgan(Ref<Organ> organ);
    static void UnregisterOrgan(Ref<Organ> organ);

    // The configuration cannot switch a kind off.
    static int ResolveCount(int value, int fallback) { return value > 0 ? value : fallback; }
    void UpdateConfig();
    bool IsLowFpsSession() const { return _isLowFpsSession; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    using Kind = LiveObjects OptimizationController::*;

    void OnLateFrame() override;

    static void Register(Kind kind, Ref<Component> component);
    static void Unregister(Kind kind, Ref<Component> component);
    void LimitBloodDecals();
    bool IsLowEndDevice() const;
    void DisablePostProcessing();
    void RestorePostProcessing();

    Ref<GlobalConfigController> _configController;
    bool _isLowFpsSession = false;
    std::map<Ref<engine::Camera>, bool> _postProcessingStates;

    // None until UpdateConfig has run.
    int _maxBloodDecalCount = -1;
    int _maxBloodParticleCount = -1;
    int _maxPieceViewCount = -1;
    int _maxCharacterViewCount = -1;
    int _maxParticleSystemCount = -1;
    int _maxOrganCount = -1;

    LiveObjects _bloodDecals;
    LiveObjects _bloodParticles;
    LiveObjects _pieceViews;
    LiveObjects _characterViews;
    LiveObjects _particleSystems;
    LiveObjects _organs;
};
