/*
 * Poses a figure by aiming its limbs at markers and pulls the whole figure along when a marker is
 * too far away. In each update UpdateRotation goes through the complete entries: Reach settles the
 * distance between limb and marker, then Aim sets the angle. The pull lasts over several frames
 * through _targetLimb, which Reach sets when a marker lies beyond maxReachDistance and clears once
 * that limb has arrived. Entries lacking a limb or a marker are skipped.
 */
#include "game/characters/animation/posing/noob_animator.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/animation/posing/noob_target_gizmos.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace {

// Heights of a limb and of its marker, found by the limb object's name. Limbs with other names
// stay where they are.
struct StartHeights {
    std::string_view name;
    float limb;
    float marker;
};

constexpr StartHeights kStartHeights[] = {
    {"Head", 1.5f, 2.0f},        {"Body", 1.125f, 0.75f},    {"Front Hand", 1.375f, 0.8f},
    {"Back Hand", 1.375f, 0.8f}, {"Front Leg", 0.75f, 0.0f}, {"Back Leg", 0.75f, 0.0f},
};

constexpr Vec2 kNewMarkerOffset{2.0f, 0.0f};
constexpr float kDefaultRadius = 0.5f;
constexpr float kLeastTurningStep = 0.01f;

bool IsComplete(const LimbIKData& limb) { return limb.limbTransform && limb.targetPoint; }

Vec2 WayToMarker(const LimbIKData& limb) { return limb.targetPoint->Position() - limb.limbTransform->Position(); }

float RadiusOf(const LimbIKData& limb) {
    return NoobAnimator::GetLimbRadius(*limb.limbTransform) + limb.additionalRadius;
}

void Aim(const LimbIKData& limb) {
    limb.limbTransform->SetAngle(engine::AngleOf(engine::Normalized(WayToMarker(limb))) + limb.zOffset);
}

void Shift(SceneObject& object, Vec2 step) { object.SetPosition(object.Position() + step); }

}  // namespace

void NoobAnimator::InitInInspector() {
    for (const Ref<RagdollBalance>& limb : GetAllInChildren<RagdollBalance>()) {
        _limbIKData.push_back({limb->Object(), CreateTargetPoint(limb->Object())});
    }
}

void NoobAnimator::SetStartPosition() {
    for (const LimbIKData& limb : _limbIKData) {
        if (!IsComplete(limb)) continue;
        const auto start = std::ranges::find(kStartHeights, limb.limbTransform->Name, &StartHeights::name);
        if (start == std::end(kStartHeights)) continue;
        limb.limbTransform->SetPosition({0.0f, start->limb});
        limb.targetPoint->SetPosition({0.0f, start->marker});
    }
}

SceneObject& NoobAnimator::CreateTargetPoint(const SceneObject& limbTransform) const {
    SceneObject& marker = Object().AddChild(limbTransform.Name + "_Target");
    marker.SetPosition(limbTransform.Position() + kNewMarkerOffset);
    marker.Add<NoobTargetGizmos>();
    return marker;
}

// Takes the larger half extent, so a box of 1 by 3 gives 1.5. A sprite's bounds count before a
// collider's, and with neither the radius is 0.5.
float NoobAnimator::GetLimbRadius(const SceneObject& limbTransform) {
    const auto radiusOf = [](const engine::Rect& box) { return std::max(box.Extents().x, box.Extents().y); };
    const auto renderer = limbTransform.Get<engine::SpriteRenderer>();
    if (renderer && renderer->Sprite) return radiusOf(renderer->Bounds());
    const auto collider = limbTransform.Get<engine::Collider>();
    return collider ? radiusOf(collider->Bounds()) : kDefaultRadius;
}

void NoobAnimator::UpdateRotation() {
    // The entry list is public and may have shrunk or lost a reference since the index was stored,
    // so the index is checked before Reach uses it.
    if (_targetLimb && (*_targetLimb >= _limbIKData.size() || !IsComplete(_limbIKData[*_targetLimb]))) {
        _targetLimb.reset();
    }
    for (std::size_t i = 0; i < _limbIKData.size(); ++i) {
        if (!IsComplete(_limbIKData[i])) continue;
        // Comes before Aim because it may move the limb or the marker, which changes the direction
        // to aim in.
        if (enableInverseKinematics) Reach(i);
        Aim(_limbIKData[i]);
    }
}

// Keeps the marker between the limb's own radius and its reach: by pushing the marker, or by moving the figure.
void NoobAnimator::Reach(std::size_t index) {
    const LimbIKData& limb = _limbIKData[index];
    const float radius = RadiusOf(limb);
    if (_targetLimb) {
        // Runs in the turn of each complete limb, so the figure can take several steps in one
        // frame.
        MoveAllLimbsTowardsTarget(_limbIKData[*_targetLimb]);
        // Each step covers only a share of the gap, which so never closes exactly.
        const bool hasArrived = engine::Length(WayToMarker(limb)) <= radius + kLeastTurningStep;
        // Only the limb that pulls can end the pull; the arrival of another limb does not count.
        if (_targetLimb == index && hasArrived) _targetLimb.reset();
    }

    const Vec2 way = WayToMarker(limb);
    if (engine::Length(way) < radius) {
        // Pushes the marker out to the edge of the radius: with a radius of 0.5, a marker 0.2 away
        // is put 0.5 away in the same direction.
        limb.targetPoint->SetPosition(limb.limbTransform->Position() + engine::Normalized(way) * radius);
    } else if (engine::Length(way) > maxReachDistance) {
        // Replaces a pull already under way, so of several limbs out of reach the last one checked
        // leads.
        StartMoveAllLimbsTowardsTarget(index);
    }
}

void NoobAnimator::MoveAllLimbsTowardsTarget(const LimbIKData& targetLimb) const {
    const Vec2 way = WayToMarker(targetLimb);
    // The gap up to the radius caps the step, so the limb cannot run past it. With a marker 4
    // away, a radius of 0.5, a speed of 2 and a frame of 0.02 s, this is min(3.5, 0.04) = 0.04,
    // and a smoothness of 0.8 makes the step 0.032.
    const float distance = std::min(engine::Length(way) - RadiusOf(targetLimb), movementSpeed * Time::Delta());
    if (distance <= 0.0f) return;
    const Vec2 step = engine::Normalized(way) * distance * engine::Clamp01(movementSmoothness);

    for (const LimbIKData& limb : _limbIKData) {
        if (!limb.limbTransform || !limb.canMoveTowardsTarget) continue;
        SceneObject& object = *limb.limbTransform;
        Shift(object, step);
        // The pulling marker stays put, or the gap would never close. Other markers also stay,
        // except the body's and those out of reach of their limb after its shift, which go along.
        if (&limb != &targetLimb && limb.targetPoint) {
            if (IsBodyLimb(limb) || engine::Length(WayToMarker(limb)) > maxReachDistance)
                Shift(*limb.targetPoint, step);
        }
        if (distance > kLeastTurningStep) {
            // Eases toward the direction of travel: a rotationSpeed of 5 and a frame of 0.02 s
            // cover a tenth of the remaining angle.
            object.SetAngle(engine::LerpAngle(object.Angle(), engine::AngleOf(way), rotationSpeed * Time::Delta()));
        }
    }
}
