/*
 * Runs tweens: TweenValue and TweenScale hand a new Tween to the TweenSystem, which owns it and
 * advances it once per Animate. Killing only marks a tween; the erase at the end of Animate is
 * what frees it, so a callback may kill its own tween or another while the loop runs.
 */
#include "engine/animation/tween.h"

#include <memory>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

class TweenSystem : public System {
public:
    Tween& Add(std::unique_ptr<Tween> tween) { return *_tweens.emplace_back(std::move(tween)); }

    void KillAllOn(const Tracked& target) {
        for (const auto& tween : _tweens) {
            if (tween->_target.Get() == &target) tween->Kill();
        }
    }

    void Animate() override {
        // By index: a callback may start tweens, and those wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
            // The tween itself lives on the heap, so this reference survives when a callback adds
            // tweens and the vector grows.
            Tween& tween = *_tweens[i];
            if (!tween._target) tween.Kill();
            if (tween.IsDestroyed()) continue;
            try {
                tween.Advance();
            } catch (...) {
                tween.Kill();
                ReportUncaught(typeid(Tween));
            }
        }
        std::erase_if(_tweens, [](const auto& tween) { return tween->IsDestroyed(); });
    }

private:
    std::vector<std::unique_ptr<Tween>> _tweens;
};

Tween::Tween(Ref<const Tracked> target, float seconds, Ease ease, std::function<void(float)> apply)
    : Easing(ease), _target(target), _seconds(seconds), _apply(std::move(apply)) {}

void Tween::Advance() {
    _elapsed += UsesRealTime ? Time::RealDelta() : Time::Delta();
    if (Loop != TweenLoop::Once && _seconds > 0.0f) {
        // Back and forth needs two lengths per round: of 2 seconds, 3 elapsed give 1.5, which
        // PingPong folds back to 0.5.
        _elapsed = Repeat(_elapsed, Loop == TweenLoop::Restart ? _seconds : 2.0f * _seconds);
        _apply(Eased(Easing, PingPong(_elapsed / _seconds, 1.0f)));
        return;
    }

    // A length of 0 arrives on the first step, and so never reaches the division.
    const bool hasArrived = _elapsed >= _seconds;
    _apply(hasArrived ? 1.0f : Eased(Easing, _elapsed / _seconds));
    // The step may itself have killed the tween, and then OnComplete must not run.
    if (!hasArrived || IsDestroyed()) return;
    Kill();
    if (OnComplete) OnComplete();
}

Tween& TweenValue(const Tracked& target, float from, float to, float seconds, Ease ease,
                  std::function<void(float)> apply) {
    auto step = [from, to, apply = std::move(apply)](float progress) { apply(std::lerp(from, to, progress)); };
    return State<TweenSystem>().Add(std::make_unique<Tween>(&target, seconds, ease, std::move(step)));
}

Tween& TweenScale(SceneObject& target, Vec2 to, float seconds, Ease ease) {
    const Vec2 from = target.LocalScale();
    return TweenValue(target, 0.0f, 1.0f, seconds, ease, [object = Ref(target), from, to](float progress) {
        object->SetLocalScale(glm::mix(from, to, progress));
    });
}

void KillTweens(const Tracked& target) { State<TweenSystem>().KillAllOn(target); }

}  // namespace engine
