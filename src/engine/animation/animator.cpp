/*
 * Runs small state machines that animate objects through callbacks. AnimatorWorld steps each
 * running Animator, and a step first takes transitions, then advances the current state's clock
 * and hands its progress, from 0 to 1, to Apply. SetTrigger and SetBool only record requests,
 * which take effect at the next step.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/scene/running.h"

namespace engine {

class AnimatorWorld : public System {
public:
    void Animate() override {
        CollectRunning(_animators);
        for (const Ref<Animator>& animator : _animators) {
            // Checked again here because an animator stepped earlier in this loop may have
            // destroyed or disabled this one.
            if (animator && animator->IsActiveAndEnabled()) Guard(typeid(Animator), [&] { animator->Step(); });
        }
    }

private:
    std::vector<Ref<Animator>> _animators;
};

void Animator::SetTrigger(std::string_view name) {
    // A repeated trigger fires once and moves to the back of the queue.
    std::erase(_triggers, name);
    if (!name.empty()) _triggers.emplace_back(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _flags.emplace(name);
    } else {
        _flags.erase(std::string(name));
    }
}

std::string_view Animator::StateName() const {
    return _state < States.size() ? std::string_view(States[_state].Name) : std::string_view();
}

void Animator::OnEnable() { State<AnimatorWorld>(); }

template <typename Condition>
void Animator::TakeTransition(const Condition& holds) {
    for (const AnimatorTransition& transition : Transitions) {
        // An empty From matches every state except the target, so such a transition never
        // re-enters its own state.
        const bool leavesHere = transition.From.empty() ? transition.To != StateName() : transition.From == StateName();
        if (leavesHere && holds(transition)) {
            Enter(transition.To);
            return;
        }
    }
}

void Animator::Step() {
    // Empties the queue, so a trigger that no transition accepts now is lost, not kept.
    for (const std::string& trigger : std::exchange(_triggers, {})) {
        TakeTransition([&trigger](const AnimatorTransition& transition) { return transition.Trigger == trigger; });
    }
    TakeTransition([this](const AnimatorTransition& transition) {
        if (!transition.Trigger.empty()) return false;
        return transition.Flag.empty() ? _hasEnded : GetBool(transition.Flag) == transition.FlagValue;
    });
    if (_hasEnded || _state >= States.size()) return;

    const AnimatorState& state = States[_state];
    _elapsed += UseRealTime ? Time::RealDelta() : Time::Delta();
    if (state.Loop && state.Seconds > 0.0f) _elapsed = Repeat(_elapsed, state.Seconds);
    _hasEnded = _elapsed >= state.Seconds && !state.Loop;
    // Zero Seconds gives 1 at once and avoids the division.
    if (state.Apply) state.Apply(Object(), _elapsed >= state.Seconds ? 1.0f : _elapsed / state.Seconds);
}

void Animator::Enter(const std::string& name) {
    const auto state = std::ranges::find(States, name, &AnimatorState::Name);
    if (state == States.end()) throw std::logic_error(Name() + " has no animator state \"" + name + "\"");
    _state = state - States.begin();
    _elapsed = 0.0f;
    _hasEnded = false;
}

}  // namespace engine
