/*
 * Finds the asset that names the current animation record when the controller is created, and
 * keeps that record. The lookup by path comes first and a search through all loaded assets second.
 * Both loaders turn an exception into a warning and an empty reference, so a failure leads on to
 * the next attempt and never stops the creation.
 */
#include "game/characters/animation/smart_animator.h"

namespace {

Ref<MainSmartAnimatorSO> LoadByPath() {
    try {
        return Resources::Load<MainSmartAnimatorSO>(MainSmartAnimatorSO::kPath);
    } catch (const std::exception& error) {
        Log::Warning("[SmartAnimatorController] Failed to load MainSmartAnimatorSO directly: {}", error.what());
        return {};
    }
}

Ref<MainSmartAnimatorSO> LoadFromAnywhere() {
    try {
        const auto assets = Resources::LoadAll<MainSmartAnimatorSO>();
        if (assets.empty()) return {};
        Log::Info("[SmartAnimatorController] Loaded MainSmartAnimatorSO from LoadAll");
        // Of several assets, the first in the order of LoadAll counts.
        return assets.front();
    } catch (const std::exception& error) {
        Log::Warning("[SmartAnimatorController] Failed to load MainSmartAnimatorSO via LoadAll: {}", error.what());
        Log::Warning(
            "[SmartAnimatorController] Note: Serialization errors for other resources are expected if they "
            "have missing scripts.");
        return {};
    }
}

}  // namespace

void SmartAnimatorController::OnCreateInstance() {
    Ref<MainSmartAnimatorSO> asset = LoadByPath();
    if (!asset) asset = LoadFromAnywhere();
    if (!asset) {
        Log::Warning("[SmartAnimatorController] MainSmartAnimatorSO not found. Some animation features may not work.");
        // The record stays empty, so users of CurrentAnimationAnalysisData must expect that.
        return;
    }
    _currentAnimationAnalysisData = asset->CurrentAnimationAnalysisData;
    Log::Info("[SmartAnimatorController] Successfully initialized");
}
