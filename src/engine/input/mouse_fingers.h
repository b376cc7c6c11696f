#pragma once

#include "engine/core/math.h"

namespace engine {

// Lets a mouse stand in for fingers, through InputFeed. The left button is a finger. The wheel is a pinch about the
// pointer; while the left button is down it is a second finger that circles the first.
class MouseFingers {
public:
    // Clear of the ids that a touch screen's fingers get.
    static constexpr int kPointerFinger = 100;

    void Move(Vec2 position);
    void Press(bool isOverInterface);
    void Release();
    // Over the interface the wheel makes no fingers.
    void Wheel(float notches, bool isOverInterface);
    // Before each frame: eases the made-up fingers along, and lifts them once the wheel has come to rest.
    void Step();
    // Forgets its fingers, after InputFeed::ReleaseAll.
    void Reset();

private:
    enum class Gesture { None, Pinch, Turn };

    void Begin(Gesture gesture);
    void End();
    Vec2 Offset() const;

    Vec2 _position{};
    bool _isPressed = false;
    bool _isPressOnInterface = false;
    Gesture _gesture = Gesture::None;
    float _notches = 0.0f;
    float _targetNotches = 0.0f;
    int _framesSinceWheel = 0;
};

}  // namespace engine
