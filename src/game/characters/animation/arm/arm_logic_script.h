#pragma once

#include <vector>

#include "game/prelude.h"

class SegmentScript;

// A demonstration: a chain of equal segments on a fixed base, whose tip follows the pointer while that is down. The
// second mouse button moves the object "Dot".
class ArmLogicScript : public Component {
public:
    Ref<engine::Template> prefabArmSegment;
    // From the base.
    std::vector<Ref<SegmentScript>> armSegments;
    Vec2 startPosition{-4.0f, -2.0f};
    float startRotation = 0.0f;
    float armLength = 0.0f;
    // Takes effect in SetSegments. The arm always keeps its base segment.
    int numberOfSegments = 0;

    // The one on the object "GM".
    static Ref<ArmLogicScript> FindInScene() { return engine::FindObject("GM")->Get<ArmLogicScript>(); }
    static bool PointerOverUI();

    void SetNewArmLenghts();
    void SetSegments();
    // One pass from the tip to the base for the angles, and one back for the positions.
    void MoveSegmentsToTarget(Vec2 target);
    // From the tip to the last target.
    float CalculateError() const;

    void OnStart() override;

private:
    void OnFrame() override;

    void SetInitialSegment() { AppendSegment(0, startPosition, startRotation); }
    void AddNewSegment(int segmentNumber);
    void AppendSegment(int segmentNumber, Vec2 position, float angle);
    void AddSegments();
    void DestroySegments();
    void LayOutFromBase() const;

    Vec2 _target{};
};
