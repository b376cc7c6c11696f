/*
 * Plays a short reveal of the bone by driving two sprite colours from curves. Play finds the
 * renderers, saves both colours and starts the routine, which shows one step a frame and puts the
 * saved colours back at the end. On creation the bone is made transparent and its renderer is
 * switched off for a frame.
 */
#include "game/effects/blood/bone_effect.h"

#include "engine/core/scope_exit.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/sound/sound_manager.h"

void BoneEffect::OnCreate() {
    AutoFindRenderers(true);
    if (bone) StartRoutine(HideBone());
}

void BoneEffect::AutoFindRenderers(bool force) {
    if (!bone) bone = Get<engine::SpriteRenderer>();
    const Ref<SceneObject> parent = Object().Parent();
    // The limb's renderer is looked up again when forced, when empty or when the parent has
    // changed; the bone's is filled only when empty.
    if (!force && flesh && parent == _lastParent) return;
    flesh = parent ? parent->Get<engine::SpriteRenderer>() : nullptr;
    _lastParent = parent;
}

void BoneEffect::Play() {
    // A second start would save the darkened colours as the ones to restore.
    if (_routine) return;
    AutoFindRenderers(false);
    if (!bone || !flesh) {
        Log::Warning("[BoneEffect] Target sprite renderers not found on {} or its parent.", Name());
        return;
    }
    _boneStartColor = bone->Color;
    _fleshStartColor = flesh->Color;
    _routine = StartRoutine(Reveal());
}

Routine BoneEffect::HideBone() {
    bone->Color.a = 0.0f;
    bone->SetEnabled(false);
    const engine::ScopeExit shown(*this, [this] {
        if (!bone) return;
        bone->Color.a = 0.0f;
        bone->SetEnabled(true);
    });
    co_await engine::NextFrame();
}

Routine BoneEffect::Reveal() {
    _crackPlayed = false;
    const engine::ScopeExit restored(*this, [this] {
        if (flesh) flesh->Color = _fleshStartColor;
        if (bone) bone->Color = _boneStartColor;
    });
    // Progress stays below 1 here, and a duration of zero skips the loop before anything is
    // divided by it.
    for (float elapsed = 0.0f; elapsed < duration && bone && flesh; elapsed += Time::Delta()) {
        Show(elapsed / duration);
        co_await engine::NextFrame();
    }
}

void BoneEffect::Show(float progress) {
    // With the default curves and 0.8 seconds, the limb is fully dark after 0.04 seconds and the
    // bone fully opaque after 0.064, when the crack is due.
    flesh->Color = engine::Lerp(_fleshStartColor, fleshDarkColor, engine::Clamp01(fleshCurve.Evaluate(progress)))
                       .WithAlpha(_fleshStartColor.a);
    bone->Color.a = engine::Clamp01(boneAlphaCurve.Evaluate(progress));

    if (_crackPlayed || bone->Color.a < crackTriggerThreshold) return;
    _crackPlayed = true;
    if (const auto sound = Game::Audio::SoundManager::Instance()) sound->PlayAt(boneCrack, Position());
}
