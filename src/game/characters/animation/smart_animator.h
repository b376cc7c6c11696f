#pragma once

#include "game/characters/animation/analysis/animation_analysis_data.h"
#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

// Names the animation record that is the current one.
class MainSmartAnimatorSO : public engine::Asset {
public:
    static constexpr const char* kPath = "MainSmartAnimatorSO";

    Ref<AnimationAnalysisData> CurrentAnimationAnalysisData;
};

// Hands out the current animation record, which it takes from the asset once, at its creation.
class SmartAnimatorController : public SceneSingleton<SmartAnimatorController> {
public:
    Ref<AnimationAnalysisData> CurrentAnimationAnalysisData() const { return _currentAnimationAnalysisData; }

protected:
    void OnCreateInstance() override;

private:
    Ref<AnimationAnalysisData> _currentAnimationAnalysisData;
};

class SmartAnimatorRouter : public IRouter {
public:
    void Init() override {}
};

class SmartAnimatorWindow : public AbstractWindowUi {};
