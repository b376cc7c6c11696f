/*
 * Moves a jointed arm toward a point by inverse kinematics, one iteration per call. Segments first
 * turn toward the target from the tip inward, and LayOutFromBase then puts the chain back on its
 * fixed base. While the pointer is held this repeats each frame, so the tip closes in over several
 * frames. Changes of length or count also act on the shared segment list.
 */
#include "game/characters/animation/arm/arm_logic_script.h"

#include <ranges>

#include "engine/input/input.h"
#include "game/characters/animation/arm/segment_script.h"
#include "game/characters/animation/scene_pointer.h"

bool ArmLogicScript::PointerOverUI() { return ScenePointer::IsOverInterface(); }

void ArmLogicScript::SetNewArmLenghts() {
    for (const Ref<SegmentScript>& segment : armSegments) segment->SetArmLength();
    LayOutFromBase();
}

void ArmLogicScript::SetSegments() {
    // AddNewSegment reads the last segment, so at least the base segment must exist before the arm
    // can grow.
    if (armSegments.empty()) return;
    DestroySegments();
    AddSegments();
}

// Each segment aims at the start of the one after it, which has just moved. With one segment of
// length 1 at (0, 0) and a target of (3, 0), it turns to -90, goes back to the base and ends at
// (1, 0), and CalculateError gives 2.
void ArmLogicScript::MoveSegmentsToTarget(Vec2 target) {
    _target = target;
    for (const auto& segment : std::views::reverse(armSegments)) {
        segment->MoveSegment(target);
        target = segment->startPoint;
    }
    LayOutFromBase();
}

float ArmLogicScript::CalculateError() const {
    return engine::Distance(armSegments.empty() ? startPosition : armSegments.back()->endPoint, _target);
}

void ArmLogicScript::OnStart() { SetInitialSegment(); }

void ArmLogicScript::OnFrame() {
    if (const std::optional<Vec2> point = ScenePointer::HeldPoint()) MoveSegmentsToTarget(*point);
    // This sets the target that CalculateError measures against, but does not move the arm.
    if (engine::Input::ButtonPressed("Fire2")) {
        _target = ScenePointer::WorldPoint();
        engine::FindObject("Dot")->SetPosition(_target);
    }
}

void ArmLogicScript::AddNewSegment(int segmentNumber) {
    AppendSegment(segmentNumber, armSegments.back()->endPoint, 0.0f);
}

void ArmLogicScript::AppendSegment(int segmentNumber, Vec2 position, float angle) {
    SceneObject& segment = prefabArmSegment->Instantiate({.Position = position, .Angle = angle});
    segment.Name = fmt::format("Segment {}", segmentNumber);
    armSegments.push_back(segment.Get<SegmentScript>());
}

void ArmLogicScript::AddSegments() {
    // Numbering goes on from the current size: with 2 segments and a wanted count of 4, numbers 2
    // and 3 are added.
    for (auto number = static_cast<int>(armSegments.size()); number < numberOfSegments; ++number) AddNewSegment(number);
}

void ArmLogicScript::DestroySegments() {
    while (std::ssize(armSegments) > std::max(1, numberOfSegments)) {
        engine::Destroy(armSegments.back()->Object());
        armSegments.pop_back();
    }
}

// The order matters: the end point is computed from the new start point, and then becomes the next
// segment's start.
void ArmLogicScript::LayOutFromBase() const {
    Vec2 joint = startPosition;
    for (const Ref<SegmentScript>& segment : armSegments) {
        segment->startPoint = joint;
        segment->SetSegmentEndPoint();
        segment->Object().SetPosition(joint);
        segment->UpdateSegmentAngle();
        joint = segment->endPoint;
    }
}
