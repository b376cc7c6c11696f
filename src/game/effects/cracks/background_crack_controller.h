#pragma once

#include <vector>

#include "game/prelude.h"

class BackgroundCrackView;
class GlobalConfigController;

namespace engine {
class Sprite;
}

namespace Game::Audio {
class SoundProfile;
}

// The way from one state of the backdrop to the next.
struct CrackStage {
    // What it takes, counted from the stage before: this much damage, and at least this long.
    float totalDamage = 0.0f;
    float cooldownSeconds = 0.0f;
    Ref<engine::Sprite> sprite;
};

// Cracks the room's backdrop, stage by stage, as the damage of blasts adds up. The stage is kept between runs.
class BackgroundCrackController : public Component {
public:
    static constexpr std::string_view StatePrefsKey = "BackgroundCrackState";
    static constexpr std::string_view ActivePrefsKey = "BackgroundCrackActive";
    static constexpr std::string_view StateVersionKey = "BackgroundCrackStateV2";

    std::vector<CrackStage> _stages;
    Ref<engine::Template> _crackParticlesPrefab;
    Ref<Game::Audio::SoundProfile> _crackSound;
    Ref<BackgroundCrackView> _view;

    // The configuration's switch, not the component's.
    bool IsEnabled() const;
    // How many stages are shown.
    int CurrentState() const { return _currentState; }
    // Advances one stage at most; what is left of the damage is lost.
    void AddDamage(float damage);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void OnDisable() override;

private:
    void OnFrame() override;

    int StageCount() const { return static_cast<int>(_stages.size()); }
    void Refresh();
    void Load();
    void Reset();
    void Store() const;
    void EnterState(int state);
    void UpdateOverlay();
    void PlayCrackEffects();

    Ref<GlobalConfigController> _configController;
    int _currentState = 0;
    float _currentTotalDamage = 0.0f;
    float _currentCooldown = 0.0f;
    int _lastAdvanceFrame = -1;
};
