/*
 * Drives a blade into a box and follows it through its Free, Friction and Joint states, along with
 * the wounds it leaves, its release, its extra damage and the helpers that estimate overlap. Build
 * makes the box and a blade with the trigger zones that a test names, and Push then supplies the
 * motion, as the blade has no gravity. Both work on the fixture's shared references, so a test has
 * to build before it pushes.
 */
#include "content/weapons/blade_kit.h"
#include "engine/physics/physics.h"
#include "game/entities/entity_test.h"
#include "game/interaction/items/weapon_view.h"
#include "game/weapons/blades/blade_depth_trigger_2d.h"
#include "game/weapons/blades/blade_depth_utils.h"
#include "game/weapons/blades/blade_ignore_trigger_2d.h"
#include "game/weapons/blades/blade_trigger_2d.h"
#include "game/weapons/blades/tool_entity.h"
#include "game/weapons/blades/tool_extra_damage.h"
#include "support/game/entity_checks.h"
#include "support/game/figure.h"

namespace {

using enum ToolEntity::ToolState;
using Game::Core::ExtraToolDamageKind;

// A weightless blade with the code's own settings, and a heavy box of a material that it cuts.
class ToolTest : public EntityTest {
protected:
    // Takes the trigger types as parameters; each gets a zone object of its own under the blade,
    // so a test can run one trigger without the others.
    template <typename... Triggers>
    void Build() {
        material.Density = 1000.0f;
        // With impact damage off, the hit points counted below come from the blade and its extra
        // damage, not from the shove.
        material.EnableImpactDamage = false;
        // The box is one unit wide, so its near face is at 0.6. The blade's tip starts at 0.3 and
        // at speed 3 arrives after a tenth of a second.
        box = MakeBox({1.1f, 0.0f});

        SceneObject& object = engine::CreateObject("Blade");
        // The blade is switched on only once its body, collider, settings and zones are in place,
        // so that none of them starts half set up.
        object.SetActive(false);
        object.Add<engine::RigidBody>().SetGravityScale(0.0f);
        object.Add<engine::BoxCollider>(Vec2(0.6f, 0.2f));
        tool = object.Add<ToolEntity>();
        tool->toolMaterials = {material};
        tool->penetrationBaseDamage = 5.0f;
        (content::AddZone(object, "Zone", {1.0f, 0.2f}, {}).Add<Triggers>(), ...);
        object.SetActive(true);
        Play().Frames(2);
    }

    void BuildBlade() { Build<BladeDepthTrigger2D, BladeIgnoreTrigger2D>(); }

    void Push(float speed, float seconds = 0.4f) {
        // The speed is set again before each frame, so that friction cannot wear it down during
        // the push. The loop stops as soon as a joint forms, or it would go on dragging the welded
        // pair along.
        for (float time = 0.0f; time < seconds && tool->state != Joint; time += engine::kFrameSeconds) {
            tool->Body->SetVelocity({speed, 0.0f});
            Play().Frames();
        }
    }

    Ref<Entity> box;
    Ref<ToolEntity> tool;
};

TEST_F(ToolTest, ItWeldsAtItsDepthAndTheJointHoldsUntilItHasSettled) {
    BuildBlade();
    // A limit of zero keeps the joint from counting as settled, which holds it unbreakable for the
    // first check. Raising the limit to 1 lets it settle, and the ordinary break force takes over.
    tool->jointReadyLinearSpeed = 0.0f;
    Push(3.0f);
    ASSERT_EQ(tool->state, Joint);
    EXPECT_NEAR(tool->bladeDepth, tool->jointDepth, 0.1f);
    // The base damage of 5 plus a tenth of the speed of 3 gives 5.3.
    EXPECT_NEAR(HitPointsLost(*box), 5.0f + 3.0f * 0.1f, 0.01f) << "one hit, however long it stays";

    const auto joint = tool->Get<engine::FixedJoint>();
    Play().Frames(3);
    EXPECT_EQ(joint->BreakForce, engine::kUnbreakable);
    tool->jointReadyLinearSpeed = 1.0f;
    Play().Frames(3);
    EXPECT_EQ(joint->BreakForce, tool->jointBreakForce);

    tool->DestroyJoint();
    // At 0.5 for 0.2 seconds the blade moves about 0.1, so it is still inside the box and this is
    // the same penetration.
    Push(0.5f, 0.2f);
    EXPECT_FALSE(tool->HasJoint()) << "not before it has come out";
}

TEST_F(ToolTest, AFrozenTargetSlowsItButTakesNoJoint) {
    BuildBlade();
    box->SetConstrains(engine::Constraints::FreezeAll);
    Push(3.0f);
    // The blade goes past the depth at which it would have welded to a loose box, so the push runs
    // for its full 0.4 seconds.
    EXPECT_GT(tool->bladeDepth, tool->jointDepth);
    Play().Wait(0.5f);
    EXPECT_EQ(tool->state, Friction);
    EXPECT_LT(tool->Body->Speed(), 0.05f);
}

TEST_F(ToolTest, TakingItInHandPullsItOutAndKeepsItFromSticking) {
    BuildBlade();
    Push(3.0f);
    tool->SetHeld(true);
    EXPECT_EQ(tool->state, Free);
    EXPECT_FALSE(tool->Get<engine::FixedJoint>());

    // Backs out by about 1.2 units, which clears the box, so that the next push is a fresh
    // penetration: it wounds again, yet makes no joint while the tool is held.
    Push(-3.0f);
    const float wounds = HitPointsLost(*box);
    Push(3.0f, 0.8f);
    EXPECT_GT(HitPointsLost(*box), wounds);
    EXPECT_FALSE(tool->HasJoint());
}

TEST_F(ToolTest, ItIsFreeAgainWhenItsTargetIsDestroyed) {
    BuildBlade();
    Push(3.0f);
    engine::Destroy(box->Object());
    Play().Frames(5);
    EXPECT_EQ(tool->state, Free);
    // If this mark outlived the target, the blade could not stick in the next one.
    EXPECT_FALSE(tool->jointCreatedThisPenetration);
}

TEST_F(ToolTest, TheCombinedTriggerSticksWithoutAWound) {
    Build<BladeTrigger2D>();
    Push(3.0f);
    EXPECT_EQ(tool->state, Joint);
    EXPECT_EQ(HitPointsLost(*box), 0.0f);

    tool->GetInChildren<BladeTrigger2D>()->SetEnabled(false);
    EXPECT_EQ(tool->state, Free);
    // Switching the trigger off has to restore the collision as well, or the blade would go on
    // passing through the box.
    EXPECT_FALSE(engine::physics::IsCollisionIgnored(tool->collider, box->Col));
}

TEST_F(ToolTest, TheIgnoreZoneGrowsWithSpeed) {
    Build<BladeIgnoreTrigger2D>();
    const SceneObject& zone = *tool->Object().FindChild("Zone");
    // The push leads away from the box, so speed alone makes the zone grow. The second push holds
    // the blade at rest until the zone is back to its own size.
    Push(-20.0f, 0.6f);
    EXPECT_TRUE(IsNear(zone.LocalScale(), Vec2(2.0f), 0.02f));
    Push(0.0f, 0.6f);
    EXPECT_TRUE(IsNear(zone.LocalScale(), Vec2(1.0f), 0.02f));
}

TEST_F(ToolTest, ExtraDamageGoesByKindAndPausesBetweenBlows) {
    BuildBlade();
    const Entity& other = MakeBox({5.0f, 0.0f});
    auto& extra = tool->Object().Add<ToolExtraDamage>();
    extra.toolKind = ExtraToolDamageKind::Axe;
    // Waits, hands the contact straight to the handler, and returns what this one blow took,
    // whatever the target had lost before.
    const auto strikeAfter = [&](float seconds, const Entity& target) {
        Play().Wait(seconds);
        const float before = HitPointsLost(target);
        extra.OnContactBegin(Touch(*tool, target, 10.0f));
        return HitPointsLost(target) - before;
    };

    material.extraDamageTool = ExtraToolDamageKind::Pickaxe;
    EXPECT_EQ(strikeAfter(0.0f, *box), 0.0f);
    material.extraDamageTool = ExtraToolDamageKind::Axe;
    EXPECT_FLOAT_EQ(strikeAfter(0.2f, *box), 4.0f);
    // Two pauses are at work. A short one covers any target: it stops this blow after 0.02 seconds
    // but is over by 0.09. A longer one belongs to the target already struck, so at 0.09 the box
    // is still spared while the other box is hurt.
    EXPECT_EQ(strikeAfter(0.02f, other), 0.0f);
    EXPECT_EQ(strikeAfter(0.07f, *box), 0.0f);
    EXPECT_FLOAT_EQ(strikeAfter(0.0f, other), 4.0f);
}

TEST_F(ToolTest, ThePauseBetweenBlowsEndsAlsoWhenTheToolIsSwitchedOffDuringIt) {
    BuildBlade();
    const Entity& other = MakeBox({5.0f, 0.0f});
    auto& extra = tool->Object().Add<ToolExtraDamage>();
    extra.toolKind = ExtraToolDamageKind::Axe;
    material.extraDamageTool = ExtraToolDamageKind::Axe;
    extra.OnContactBegin(Touch(*tool, *box, 10.0f));
    ASSERT_GT(HitPointsLost(*box), 0.0f);

    tool->Object().SetActive(false);
    Play().Frames(2);
    tool->Object().SetActive(true);
    Play().Wait(0.2f);
    // The blow goes to the box not yet struck, so that a pause kept for the first target cannot
    // hide the result.
    extra.OnContactBegin(Touch(*tool, other, 10.0f));
    EXPECT_FLOAT_EQ(HitPointsLost(other), 4.0f);
}

TEST_F(ToolTest, OverlappingTargetsCountOnce) {
    const Ref<engine::Collider> blade = MakeBox().Col;
    const Ref<engine::Collider> targets[] = {MakeBox({0.5f, 0.0f}).Col, nullptr, MakeBox({0.75f, 0.0f}).Col};
    float overlapArea = 0.0f;
    float bladeArea = 0.0f;
    // The blade spans -0.5 to 0.5 and the targets begin at 0 and 0.25. The second overlap lies
    // within the first, so the union is 0.5, where a plain sum would give 0.75. The null entry is
    // passed over.
    EXPECT_NEAR(BladeDepthUtils::EstimateBladeDepthUnionGrid(blade, targets, 24, overlapArea, bladeArea), 0.5f, 1e-3f);
    EXPECT_NEAR(bladeArea, 1.0f, 1e-3f);
    EXPECT_NEAR(BladeDepthUtils::EstimateOverlapAreaGrid(blade, targets[2], 4), 0.25f, 1e-3f);
    EXPECT_EQ(BladeDepthUtils::EstimateOverlapAreaGrid(blade, MakeBox({3.0f, 3.0f}).Col, 4), 0.0f);
}

TEST_F(ToolTest, ATipReportsOnlyLimbs) {
    const Figure figure = Figure::Place({0.0f, -3.0f});
    Make("Wood Box", {3.0f, -3.5f});
    SceneObject& knife = Make("Knife", {2.1f, -3.5f});
    std::vector<std::string> touched;
    knife.Get<MeleeWeaponView>()->OnTriggered.Add(knife.Get<ToolEntity>().Get(), [&](const MeleeWeaponCollision& hit) {
        touched.push_back(hit.PhysicalEntity2D->Name());
    });
    Play().Frames(3);
    knife.SetPose(figure.Limb("Head")->Position() + Vec2(-0.6f, 0.1f), 0.0f);
    Play().Frames(3);
    // The knife spent three frames by a wooden box before it was moved to the head. A single entry
    // means that the box was not reported and that the head was reported once, not once a frame.
    EXPECT_EQ(touched, std::vector<std::string>{"Head"});
}

}  // namespace
