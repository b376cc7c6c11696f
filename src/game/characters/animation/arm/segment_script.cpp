/*
 * Keeps one segment's angle, start and end, and fits its bar to the length. ArmLogicScript calls
 * MoveSegment on the way to the base and SetSegmentEndPoint on the way back.
 */
#include "game/characters/animation/arm/segment_script.h"

#include "game/characters/animation/arm/arm_logic_script.h"

namespace {

constexpr float kBarWidth = 0.15f;
// Converts between a direction's angle, where 0 points right, and the segment's, where 0 points
// up.
constexpr float kUpAngle = 90.0f;

}  // namespace

void SegmentScript::MoveSegment(Vec2 target) {
    const Vec2 way = target - startPoint;
    angle = engine::AngleOf(way) - kUpAngle;
    startPoint = target - engine::ClampLength(engine::Normalized(way), armLength);
}

void SegmentScript::SetArmLength() {
    armLength = ArmLogicScript::FindInScene()->armLength;
    arm->SetLocalScale({kBarWidth, armLength});
    // Must follow the scaling, since the offset is half the scaled length: a bar of length 2 sits
    // at y = 1 and so starts at the joint.
    SetArmBeginning();
}

void SegmentScript::SetSegmentEndPoint() { endPoint = startPoint + engine::DirectionOf(angle + kUpAngle) * armLength; }

void SegmentScript::SetArmBeginning() const {
    arm->SetLocalPosition({arm->LocalPosition().x, arm->LocalScale().y / 2.0f});
}

// At creation, because the next segment may be put at its end in this very frame.
void SegmentScript::OnCreate() {
    arm = Object().FindChild("Arm");
    startPoint = Position();
    angle = Object().Angle();
    SetArmLength();
    SetSegmentEndPoint();
}
