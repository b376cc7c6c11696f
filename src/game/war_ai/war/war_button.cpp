/*
 * Shows and hides the war button by scaling it. Init has to run before Appear, because it records
 * the full scale before shrinking the button to nothing.
 */
#include "game/war_ai/war/war_button.h"

#include "engine/animation/tween.h"
#include "engine/ui/ui.h"

void WarButton::Init() {
    if (!_button) return;
    _button->Clicked.Add(this, &WarButton::OnClick);
    SceneObject& face = _button->Object();
    _originalScale = face.LocalScale();
    face.SetLocalScale(0.0f);
    face.SetActive(false);
}

void WarButton::Appear() {
    if (!_button) return;
    SceneObject& face = _button->Object();
    // A hide still under way would otherwise switch the button off at its end, after it had been
    // shown again.
    engine::KillTweens(face);
    face.SetLocalScale(0.0f);
    face.SetActive(true);
    engine::TweenScale(face, _originalScale, _appearDuration, _appearEase);
}

void WarButton::Hide() {
    if (!_button) return;
    SceneObject& face = _button->Object();
    engine::KillTweens(face);
    engine::TweenScale(face, {}, _hideDuration, _hideEase).OnComplete = [&face] { face.SetActive(false); };
}

void WarButton::OnDestroy() {
    if (_button) engine::KillTweens(_button->Object());
}

void AiWindow::Init() {
    _warButton = engine::Find<::WarButton>(Inactive::Include);
    _warButton->Init();
}
