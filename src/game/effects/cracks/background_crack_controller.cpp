/*
 * Collects damage and moves the backdrop from one stage to the next. The state is the number of
 * stages passed, so 0 means no cracks and the stage at that index is the one to reach next. An
 * advance clears the damage, enters the state, stores it and then updates picture and effects. At
 * the start and on configuration updates the state is read back from the preferences, or wiped if
 * cracks are switched off.
 */
#include "game/effects/cracks/background_crack_controller.h"

#include "engine/render/sprite_renderer.h"
#include "game/effects/cracks/background_crack_view.h"
#include "game/effects/sound/sound_manager.h"
#include "game/shell/config/global_config_controller.h"
#include "platform/preferences.h"

bool BackgroundCrackController::IsEnabled() const {
    // Without a configuration controller the cracks are on.
    return !_configController || _configController->Data().IsBackgroundCrackEnabled;
}

void BackgroundCrackController::AddDamage(float damage) {
    // Written as a negation so that NaN is turned away too, which would spoil the total for good.
    if (!(damage > 0.0f) || !IsEnabled() || _currentState >= StageCount()) return;
    _currentTotalDamage += damage;
    // Damage counts during the cooldown as well. If a stage takes 10, hits of 6 and 7 in that time
    // only bring the total to 13; the next hit after it, however small, advances.
    if (_currentCooldown > 0.0f || _currentTotalDamage < _stages[_currentState].totalDamage) return;
    // Several hits in one frame advance one stage at most, even where the next stage has no
    // cooldown.
    if (std::exchange(_lastAdvanceFrame, Time::Frame()) == Time::Frame()) return;

    _currentTotalDamage = 0.0f;
    EnterState(_currentState + 1);
    Store();
    UpdateOverlay();
    PlayCrackEffects();
}

void BackgroundCrackController::OnCreate() {
    if (!_view) _view = engine::Find<BackgroundCrackView>();
    _configController = engine::Find<GlobalConfigController>();
}

void BackgroundCrackController::OnEnable() {
    if (_configController) _configController->Updated.Add(this, &BackgroundCrackController::Refresh);
}

void BackgroundCrackController::OnDisable() {
    if (_configController) _configController->Updated.Remove(this);
}

void BackgroundCrackController::OnFrame() {
    if (IsEnabled()) {
        _currentCooldown = std::max(0.0f, _currentCooldown - Time::Delta());
    } else if (_currentState != 0 || _currentTotalDamage > 0.0f || _currentCooldown > 0.0f) {
        // Reset brings all three values to zero, so this runs once after switching off and doesn't
        // write the preferences every frame.
        Refresh();
    }
}

void BackgroundCrackController::Refresh() {
    if (IsEnabled()) {
        Load();
    } else {
        Reset();
    }
    UpdateOverlay();
}

void BackgroundCrackController::Load() {
    const platform::PreferenceStore& stored = platform::Preferences();
    // The stored number may exceed the stages that are now configured.
    const int state = engine::Clamp(stored.GetInt(StatePrefsKey), 0, StageCount());
    // Before the version key, the index of the stage was stored, not the number of stages shown.
    const bool isIndex = stored.GetInt(ActivePrefsKey) == 1 && stored.GetInt(StateVersionKey) != 1;
    // An old index of 0 with cracks active meant one stage shown, so it becomes 1; the last stage
    // is the limit.
    EnterState(isIndex ? std::min(state + 1, StageCount()) : state);
}

void BackgroundCrackController::Reset() {
    _currentState = 0;
    _currentTotalDamage = 0.0f;
    _currentCooldown = 0.0f;
    Store();
}

void BackgroundCrackController::Store() const {
    platform::PreferenceStore& stored = platform::Preferences();
    stored.SetInt(StatePrefsKey, _currentState);
    stored.SetInt(ActivePrefsKey, _currentState > 0 ? 1 : 0);
    // Without this mark Load would take the count for an index and add one to it.
    stored.SetInt(StateVersionKey, 1);
    stored.Save();
}

void BackgroundCrackController::EnterState(int state) {
    _currentState = state;
    // The cooldown is that of the stage to come. After the last there is none, and the index would
    // be out of range.
    _currentCooldown = state < StageCount() ? _stages[state].cooldownSeconds : 0.0f;
}

void BackgroundCrackController::UpdateOverlay() {
    if (_stages.empty() || !_view || !_view->spriteRenderer) return;
    _view->spriteRenderer->SetEnabled(_currentState > 0);
    if (_currentState == 0) return;
    _view->spriteRenderer->Sprite = _stages[_currentState - 1].sprite;
    _view->RefreshVisibleCenters();
}

void BackgroundCrackController::PlayCrackEffects() {
    if (!_view || !_view->spriteRenderer) return;
    if (_crackParticlesPrefab) {
        for (const Vec2& center : _view->RefreshVisibleCenters()) {
            _crackParticlesPrefab->Instantiate({.Position = center, .Angle = 0.0f, .Parent = _view->Object()});
        }
    }
    if (const auto sound = Game::Audio::SoundManager::Instance()) sound->PlayAt(_crackSound, _view->Position());
}
