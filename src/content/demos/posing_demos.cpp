/*
 * Builds two scenes around the same figure of six cutout limbs. In "Posing" each limb gets a
 * balance component and is aimed by NoobAnimator at a marker, while MarkerHandle turns pointer
 * input into marker positions and steps the animator every frame. In "TestRagdoll" each limb gets
 * a box collider instead, and TestAnimatorView is given the limbs to swing. Both read kCutouts,
 * whose order sets what is drawn in front and, in "Posing", also pairs each limb with its entry in
 * the animator's list.
 */
#include "content/demos/demos.h"
#include "content/demos/stage.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/animation/posing/noob_animator.h"
#include "game/characters/animation/posing/noob_target_gizmos.h"
#include "game/characters/animation/posing/test_animator_view.h"
#include "game/characters/animation/scene_pointer.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace content {
namespace {

// A limb of a figure that has no physics. They are listed from back to front.
struct Cutout {
    const char* name;
    std::string_view sprite;
    // For posing: from the middle of the sprite up to the point that it turns about.
    float jointOffset;
    Color marker;
    // Where it starts in the test ragdoll.
    Vec2 place;
};

// A positive jointOffset puts the joint above the middle of the sprite, as for the hands and legs,
// and a negative one below it, as for the head. With 0 the body turns about its middle.
constexpr Cutout kCutouts[] = {
    {"Back Hand", "hand", 0.25f, theme::kCyan, {-0.3f, 1.45f}},
    {"Back Leg", "leg", 0.375f, theme::kCyan, {-0.15f, 0.8f}},
    {"Front Leg", "leg", 0.375f, theme::kAmber, {0.15f, 0.8f}},
    {"Body", "body", 0.0f, theme::kGreen, {0.0f, 1.5f}},
    {"Head", "head", -0.25f, theme::kRed, {0.0f, 2.15f}},
    {"Front Hand", "hand", 0.25f, theme::kAmber, {0.3f, 1.45f}},
};

constexpr float kCameraSize = 2.6f;
constexpr float kMarkerSize = 0.14f;
// More than twice kMarkerSize, so a press need not land exactly on a marker to take it.
constexpr float kMarkerGrabRadius = 0.35f;
constexpr float kReach = 1.6f;
constexpr float kFigureSpeed = 0.5f;
constexpr float kQuarterTurn = 90.0f;
constexpr Vec2 kGripSize{0.35f, 0.7f};
constexpr Vec2 kKick{8.0f, 6.0f};

SceneObject& AddCutout(SceneObject& figure, const Cutout& cutout, float pivotOffset) {
    const std::string sprite = fmt::format("characters/ranger/{}", cutout.sprite);
    // A pivot is a share of the sprite's size, so the offset is divided by the sprite's height:
    // 0.25 on a sprite 0.5 high moves the pivot up by half the height. That is why the sprite is
    // loaded once for its size and then again with the pivot.
    const Vec2 pivot = engine::kCenterPivot + Vec2(0.0f, pivotOffset / engine::LoadSprite(sprite)->Size().y);
    SceneObject& limb = figure.AddChild(cutout.name, cutout.place);
    // The child count already includes this limb, so each new limb gets a higher order than those
    // before it and is drawn in front of them.
    limb.Add<engine::SpriteRenderer>(engine::LoadSprite(sprite, pivot), figure.ChildCount());
    return limb;
}

// Lets the pointer carry the nearest marker, and keeps the animator beside it going.
class MarkerHandle : public Component {
    void OnFrame() override {
        const std::optional<Vec2> point = ScenePointer::HeldPoint();
        // Only a press changes the selection, so a held marker stays in hand even when it is
        // dragged across another one. A press with no point, or with no marker in reach, lets go
        // of the current one.
        if (ScenePointer::WasPressed()) Select(point ? MarkerNear(*point) : nullptr);
        if (point && _marker) _marker->Object().SetPosition(*point);
        // Stepped after the marker has moved, so that the limbs aim at this frame's position. It
        // runs whether or not a marker is held.
        Get<NoobAnimator>()->UpdateInRuntime();
    }

    Ref<NoobTargetGizmos> MarkerNear(Vec2 point) const {
        const auto distance = [point](Ref<NoobTargetGizmos> marker) {
            return engine::Distance(marker->Position(), point);
        };
        // Of two markers in one place, the later is drawn on top.
        const auto markers = GetAllInChildren<NoobTargetGizmos>();
        // min_element returns the first of equals, so the search runs backwards to let the later
        // marker win a tie. The result is dereferenced at once, so the figure must have at least
        // one marker.
        const Ref<NoobTargetGizmos> nearest = *std::ranges::min_element(markers.rbegin(), markers.rend(), {}, distance);
        return distance(nearest) <= kMarkerGrabRadius ? nearest : nullptr;
    }

    // Keeps at most one marker flagged as selected. The old flag is cleared before the new one is
    // set, so choosing the same marker again leaves it selected, and null just clears the
    // selection.
    void Select(Ref<NoobTargetGizmos> marker) {
        if (_marker) _marker->IsSelected = false;
        _marker = marker;
        if (_marker) _marker->IsSelected = true;
    }

    Ref<NoobTargetGizmos> _marker;
};

void BuildPosing() {
    // The stage is a local that serves only for building. The handlers below capture the animator
    // and not the stage, so the animator must live as long as the buttons can be clicked.
    const Stage stage("Drag a marker to aim its limb; pull it far, and the figure follows", 0.0f, kCameraSize);
    SceneObject& figure = engine::CreateObject("Figure");
    for (const Cutout& cutout : kCutouts) AddCutout(figure, cutout, cutout.jointOffset).Add<RagdollBalance>();

    auto& animator = figure.Add<NoobAnimator>();
    animator.maxReachDistance = kReach;
    animator.movementSpeed = kFigureSpeed;
    animator.rotationSpeed = 0.0f;
    // Set up only after all the limbs exist. The loop below relies on the animator's list having
    // an entry for each row of kCutouts, in the same order.
    animator.InitInInspector();
    animator.SetStartPosition();
    for (std::size_t i = 0; i < std::size(kCutouts); ++i) {
        LimbIKData& limb = animator._limbIKData[i];
        // The head's picture points up from its joint, and all others down.
        limb.zOffset = kCutouts[i].jointOffset < 0.0f ? -kQuarterTurn : kQuarterTurn;
        const auto marker = limb.targetPoint->Get<NoobTargetGizmos>();
        marker->targetColor = kCutouts[i].marker;
        marker->targetSize = kMarkerSize;
    }
    figure.Add<MarkerHandle>();

    stage.AddButton("Reset").Clicked.Add([&animator] { animator.SetStartPosition(); });
    stage.AddSwitch("Follow", true, [&animator](bool isOn) { animator.enableInverseKinematics = isOn; });
}

void BuildTestRagdoll() {
    const Stage stage("Drag a limb: this figure swings without the physics engine", 0.0f, kCameraSize);
    SceneObject& figure = engine::CreateObject("Figure");
    // An offset of 0 leaves every pivot in the middle, so jointOffset plays no part here. All
    // limbs get a box of the same size, whatever their sprite.
    for (const Cutout& cutout : kCutouts) AddCutout(figure, cutout, 0.0f).Add<engine::BoxCollider>(kGripSize);

    auto& view = figure.Add<TestAnimatorView>();
    // Limbs are found by name, so these strings must match those in kCutouts.
    view.body = figure.FindChild("Body");
    view.head = figure.FindChild("Head");
    view.frontHand = figure.FindChild("Front Hand");
    view.backHand = figure.FindChild("Back Hand");
    view.frontLeg = figure.FindChild("Front Leg");
    view.backLeg = figure.FindChild("Back Leg");

    stage.AddButton("Reset").Clicked.Add([&view] { view.ResetToInitialPose(); });
    stage.AddButton("Kick").Clicked.Add([&view] { view.ApplyForceToAll(kKick); });
    stage.AddSwitch("Ragdoll", true, [&view](bool isOn) { view.SetRagdollEnabled(isOn); });
}

}  // namespace

void DefinePosingDemos() {
    engine::Scene::Current().Define("Posing", BuildPosing);
    engine::Scene::Current().Define("TestRagdoll", BuildTestRagdoll);
}

}  // namespace content
