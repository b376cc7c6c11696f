#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A named clip. `Apply` poses the animator's object for a progress from 0 to 1, in each frame that the clip runs. A
// clip that does not loop ends on exactly 1, and then leaves the object alone.
struct AnimatorState {
    std::string Name;
    float Seconds = 0.0f;
    bool Loop = false;
    std::function<void(SceneObject& object, float progress)> Apply{};
};

// Taken when its trigger has been set, or while its flag has the given value, or with neither, when the clip has ended.
struct AnimatorTransition {
    // Empty: from any other state.
    std::string From{};
    std::string To;
    std::string Trigger{};
    std::string Flag{};
    bool FlagValue = true;
};

// A state machine over clips written in code. It starts in the first state, and looks at its transitions, in order,
// once a frame after OnFrame.
class Animator : public Component {
public:
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    // For the interface, which moves while game time stands still.
    bool UseRealTime = false;

    // Triggers are taken in the order in which they were set; one that leads nowhere from the state is dropped.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _flags.contains(name); }
    // Empty without states.
    std::string_view StateName() const;

    void OnEnable() override;

private:
    friend class AnimatorWorld;

    void Step();
    template <typename Condition>
    void TakeTransition(const Condition& holds);
    void Enter(const std::string& name);

    std::vector<std::string> _triggers;
    std::set<std::string, std::less<>> _flags;
    std::size_t _state = 0;
    float _elapsed = 0.0f;
    bool _hasEnded = false;
};

}  // namespace engine
