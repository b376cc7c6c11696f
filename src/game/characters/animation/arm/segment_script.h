#pragma once

#include "game/prelude.h"

// One link of the reaching arm. Its child "Arm" is the bar, which is 1 long at a scale of 1.
class SegmentScript : public Component {
public:
    float armLength = 0.0f;
    // 0 points up.
    float angle = 0.0f;
    Vec2 startPoint{};
    Vec2 endPoint{};

    // Turns it toward the target, and draws its start up behind it.
    void MoveSegment(Vec2 target);
    // Takes the common length from the arm on the object "GM".
    void SetArmLength();
    void SetSegmentEndPoint();
    void UpdateSegmentAngle() const { Object().SetAngle(angle); }
    void SetArmBeginning() const;

    void OnCreate() override;

private:
    Ref<SceneObject> arm;
};
