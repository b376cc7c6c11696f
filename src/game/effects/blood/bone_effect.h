#pragma once

#include "engine/core/curve.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::Audio {
class SoundProfile;
}

// Darkens a limb for a moment and lets its bone show through, with a crack. It sits on the bone, a child of the limb.
class BoneEffect : public Component {
public:
    // Its own renderer and its parent's, unless set.
    Ref<engine::SpriteRenderer> bone;
    Ref<engine::SpriteRenderer> flesh;
    float duration = 0.8f;
    Color fleshDarkColor = engine::kBlack;
    // Over the reveal, from 0 to 1.
    engine::Curve fleshCurve{{{0.0f, 0.0f}, {0.05f, 1.0f}, {0.25f, 1.0f}, {1.0f, 0.0f}}};
    engine::Curve boneAlphaCurve{{{0.0f, 0.0f}, {0.08f, 1.0f}, {0.35f, 1.0f}, {1.0f, 0.0f}}};
    Ref<Game::Audio::SoundProfile> boneCrack;
    // The bone's opacity at which the crack sounds.
    float crackTriggerThreshold = 0.999f;

    // Ignored while a reveal runs.
    void Play();
    void AutoFindRenderers(bool force);

    void OnCreate() override;
    void OnReset() override { AutoFindRenderers(true); }
    void OnValidate() override { AutoFindRenderers(false); }

private:
    Routine HideBone();
    Routine Reveal();
    void Show(float progress);

    Color _fleshStartColor;
    Color _boneStartColor;
    engine::RoutineHandle _routine;
    bool _crackPlayed = false;
    Ref<SceneObject> _lastParent;
};
