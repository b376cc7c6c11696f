#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/state.h"
#include "engine/input/input.h"

namespace engine {

// Switches, such as keys, with the changes of this frame.
struct Switches {
    static constexpr int kCount = 128;

    std::bitset<kCount> Held;
    std::bitset<kCount> Changed;

    bool IsHeld(int index) const { return index >= 0 && index < kCount && Held[index]; }
    bool HasChanged(int index) const { return index >= 0 && index < kCount && Changed[index]; }
    bool WasPressed(int index) const { return HasChanged(index) && IsHeld(index); }
    bool WasReleased(int index) const { return HasChanged(index) && !IsHeld(index); }
    void Set(int index, bool isDown);
};

// What InputFeed writes and Input reads.
class InputState : public System {
public:
    struct FingerChange {
        int FingerId = 0;
        TouchPhase Phase = TouchPhase::Began;
        Vec2 Position{};
        bool IsMadeUp = false;
    };
    struct SwitchChange {
        Switches InputState::*Group = nullptr;
        int Index = 0;
        bool IsDown = false;
    };
    struct MouseMotion {
        Vec2 Position{};
    };
    struct WheelTurn {
        float Notches = 0.0f;
    };
    struct FullRelease {};
    using Change = std::variant<FingerChange, SwitchChange, MouseMotion, WheelTurn, FullRelease>;

    std::deque<Change> Queue;

    std::vector<Touch> Touches;
    Switches Buttons;
    Switches Keys;
    Vec2 MousePosition{};
    Vec2 MouseDelta{};
    float Wheel = 0.0f;

    void ReadInput() override;

private:
    // Each answers false when the change has to wait for the next frame.
    bool Apply(const FingerChange& change);
    bool Apply(const SwitchChange& change);
    bool Apply(const MouseMotion& motion);
    bool Apply(const WheelTurn& turn);
    bool Apply(const FullRelease& release);
    bool Land(const FingerChange& change);
    void MoveMouseWith(const Touch& touch);

    // The finger that counts as the mouse.
    std::optional<int> _firstFinger;
};

}  // namespace engine
