#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

enum class TweenLoop { Once, Restart, BackAndForth };

// A value on its way from one number to another. Keep it as a Ref<Tween>, which tests false once it has ended. It runs
// on game time whether or not its target is active, and ends silently when the target is destroyed.
class Tween : public Tracked {
public:
    Ease Easing = Ease::Linear;
    // A looping tween never completes.
    TweenLoop Loop = TweenLoop::Once;
    bool UsesRealTime = false;
    std::function<void()> OnComplete;

    // `apply` takes the eased progress.
    Tween(Ref<const Tracked> target, float seconds, Ease ease, std::function<void(float)> apply);

    // Stops where it is, without completing.
    void Kill() { Retire(); }

private:
    friend class TweenSystem;

    void Advance();

    Ref<const Tracked> _target;
    float _seconds;
    float _elapsed = 0.0f;
    std::function<void(float)> _apply;
};

// Each starts a tween, whose first step comes after this frame's OnFrame: `TweenScale(...).OnComplete = ...`.
Tween& TweenValue(const Tracked& target, float from, float to, float seconds, Ease ease,
                  std::function<void(float)> apply);
// From the local scale that the object has now.
Tween& TweenScale(SceneObject& target, Vec2 to, float seconds, Ease ease);

void KillTweens(const Tracked& target);

}  // namespace engine
