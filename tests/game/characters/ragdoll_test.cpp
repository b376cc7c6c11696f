/*
 * Checks how limbs are turned towards their angles, first on a bare pair of parts and then on
 * whole figures in a running game. BalanceTest hinges one limb to a frozen torso without gravity
 * and looks at the angle after single physics steps, so the expected numbers can be worked out by
 * hand. HumanoidTest places figures and checks which limbs are driven, when a character dies, what
 * counts as its footing, and how wars and config coefficients change its limbs and leave their own
 * values intact.
 */
#include "game/characters/ragdoll/dynamic_joint_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "game/war_ai/ai_controller.h"
#include "support/game/figure.h"
#include "support/game/game_test.h"
#include "support/scene_test.h"

namespace {

// One limb, hinged at its middle to a frozen torso.
class BalanceTest : public SceneTest {
protected:
    static RagdollBalance& AddPart(SceneObject& root, const char* name) {
        SceneObject& part = root.AddChild(name);
        part.Add<engine::RigidBody>().SetGravityScale(0.0f);
        // The parts overlap at the same spot. As triggers they do not push each other, so the
        // colliders leave the measured angles alone.
        part.Add<engine::BoxCollider>().SetTrigger(true);
        auto& balance = part.Add<RagdollBalance>();
        // Keeps the start from replacing the resting angles that the tests set themselves.
        balance.setRestingAngleOnStart = false;
        return balance;
    }

    BalanceTest() {
        torso.role = RagdollBalance::Role::Body;
        torso.rb->SetConstraints(engine::Constraints::FreezeAll);
        limb.Object().Add<engine::HingeJoint>().SetConnectedBody(torso.rb);
    }

    // Runs until a physics step has passed, and gives the limb's angle.
    float Step() {
        // The physics clock stands still in frames without a physics step, so an exact comparison
        // of the two values is right here.
        const double before = engine::State<engine::Clock>().Physics;
        while (engine::State<engine::Clock>().Physics == before) RunFrames();
        return limb.rb->Angle();
    }

    // The order of these members matters: torso and limb are added to root while they are being
    // initialized, and the constructor body then joins them.
    SceneObject& root = engine::CreateObject("Ragdoll");
    RagdollBalance& torso = AddPart(root, "Body");
    RagdollBalance& limb = AddPart(root, "Limb");
};

TEST_F(BalanceTest, ClosesItsShareOfTheGapTheShortWayRound) {
    const struct {
        // Force 40 closes 0.8 of the gap in a step: from 0 towards 50 gives 40. Force 100 closes
        // all of it and does not overshoot. From -170 to 170 the short way is -20 degrees, so the
        // limb turns by -16 to -186 and not by 272 the other way.
        float force, start, resting, expected;
    } cases[] = {{40, 0, 50, 40}, {0, 10, 50, 10}, {100, 0, 50, 50}, {40, -170, 170, -186}};
    for (const auto& [force, start, resting, expected] : cases) {
        limb.force = force;
        limb.restingAngle = resting;
        limb.Object().SetAngle(start);
        EXPECT_NEAR(Step(), expected, 0.1f) << "force " << force << " from " << start;
    }
}

TEST_F(BalanceTest, ADriveReplacesExactlyOneStepOfBalancing) {
    limb.DriveToWorldAngle(30);
    EXPECT_NEAR(Step(), 30, 0.1f);
    // The drive held for one step only. Balancing then closes 0.8 of the way from 30 back to the
    // resting angle 0, which leaves 6.
    EXPECT_NEAR(Step(), 6, 0.1f);

    limb.DriveToWorldAngle(std::nanf(""));
    // A NaN drive is logged and still uses up the step: ordinary balancing would have brought the
    // limb from 6 to 1.2.
    EXPECT_NEAR(Step(), 6, 0.1f);
    EXPECT_EQ(Logged("NaN worldAngle detected in DriveToWorldAngle for Limb"), 1);
}

TEST_F(BalanceTest, ARelativeLimbFollowsItsTorso) {
    limb.angleSpace = RagdollBalance::AngleSpace::RelativeToConnected;
    limb.force = 100;
    torso.Object().SetAngle(20);
    // The world angle is stored relative to the torso: 50 - 20 = 30. When the torso returns to 0,
    // the limb follows to 30.
    limb.SetRestingWorldAngle(50);
    EXPECT_NEAR(Step(), 50, 0.1f);
    torso.Object().SetAngle(0);
    EXPECT_NEAR(Step(), 30, 0.1f);
}

TEST_F(BalanceTest, NothingMovesABlockedOrSeveredLimb) {
    limb.restingAngle = 45;
    // The block is shared by all balances, so it has to be lifted again below. Otherwise the
    // severed limb would stay still for the wrong reason.
    RagdollBalance::SetBlockRagdollBalance(true);
    limb.DriveToWorldAngle(30);
    EXPECT_EQ(Step(), 0);
    // Blocking stops the movement but leaves the links intact. Losing the hinge breaks the link
    // for the torso as well as for the limb.
    EXPECT_TRUE(limb.LinkOk() && torso.LinkOk());

    RagdollBalance::SetBlockRagdollBalance(false);
    engine::DestroyComponentNow(limb.hinge);
    limb.DriveToWorldAngle(30);
    EXPECT_EQ(Step(), 0);
    EXPECT_FALSE(limb.LinkOk() || torso.LinkOk());
}

TEST_F(BalanceTest, ADynamicJointHoldsItsBodyAtTheAngleOrSaysWhyNot) {
    root.Add<DynamicJointController>();
    EXPECT_EQ(Logged("DynamicJointController on Ragdoll: Attached Object is not assigned!"), 1);

    // The limb's own balance would pull it back to its resting angle, so it is switched off and
    // the joint alone turns the limb.
    limb.SetEnabled(false);
    // Added to an inactive object, the controller does not start until its fields are filled. On
    // the active root above it started at once and complained.
    torso.Object().SetActive(false);
    auto& joint = torso.Object().Add<DynamicJointController>();
    joint.attachedObject = limb.Object();
    joint.rotationAngle = 30;
    torso.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(limb.rb->Angle(), 30, 0.1f);
    EXPECT_FALSE(torso.rb->IsFrozen());
}

class HumanoidTest : public GameTest {
protected:
    Figure Stand(float x = 0.0f) {
        Play();
        const Figure figure = Figure::Place({x, -2.98f});
        Play().Wait(0.5f);
        return figure;
    }

    // A limb counts as driven while its balance is enabled, whatever its angle or force.
    static int DrivenLimbs(const Figure& figure) {
        const auto balances = figure.Root->GetAllInChildren<RagdollBalance>();
        return static_cast<int>(std::ranges::count_if(balances, [](auto limb) { return limb->IsEnabled(); }));
    }
};

TEST_F(HumanoidTest, InTheAirOnlyTheHandsAreDrivenUntilItFallsAsleep) {
    const Figure figure = Stand();
    EXPECT_EQ(DrivenLimbs(figure), 6);

    figure.Toss({0, 20}, 0);
    Play().Wait(0.2f);
    EXPECT_EQ(DrivenLimbs(figure), 2);
    EXPECT_TRUE(figure.Balance("Front Hand")->IsEnabled());

    figure.Controller()->TurnOffRagdoll();
    Play().Frames(2);
    EXPECT_EQ(DrivenLimbs(figure), 0);
    // The view does not count a sleeper as alive. The controller does, as the next test shows.
    EXPECT_FALSE(figure.View()->IsAlive());

    figure.Controller()->TurnOnRagdoll();
    Play().Wait(5);
    EXPECT_TRUE(figure.IsStanding());
}

TEST_F(HumanoidTest, ASleeperOnlyDiesOfItsLostHeadWhenItWakes) {
    const Ref<HumonoidController> controller = Stand().Controller();
    controller->TurnOffRagdoll();
    engine::DestroyComponentNow(controller->headJoint);
    Play().Wait(0.1f);
    EXPECT_TRUE(controller->IsAlive());

    controller->TurnOnRagdoll();
    Play().Wait(0.1f);
    // Waking it a second time must not bring it back: dead and not working is final here.
    controller->TurnOnRagdoll();
    EXPECT_FALSE(controller->IsAlive() || controller->IsWorking());
}

TEST_F(HumanoidTest, SeveredLegsOnTheFloorAreNotItsFooting) {
    const Figure figure = Stand();
    engine::DestroyComponentNow(figure.Balance("Back Leg")->hinge);
    Play().Wait(1);
    EXPECT_TRUE(figure.Controller()->AnyLimbTouchingGround());

    // The five limbs still joined are thrown up together, and the severed leg is left on the
    // floor. It still touches the ground there but must no longer count for the character.
    for (const char* name : {"Body", "Head", "Front Hand", "Back Hand", "Front Leg"}) {
        figure.Limb(name)->Body->SetVelocity({0, 15});
    }
    Play().Wait(0.3f);
    EXPECT_FALSE(figure.Controller()->AnyLimbTouchingGround());
}

TEST_F(HumanoidTest, OnlyALimpCharacterIsGroundOutsideTheGroundLayers) {
    const Figure below = Stand();
    // Frozen limbs keep the lower figure in place when it goes limp, so the second check differs
    // from the first only in its state.
    for (const char* name : kLimbNames) below.Limb(name)->SetConstrains(engine::Constraints::FreezeAll);
    const Figure above = Figure::Place({0, below.Bounds().Max.y + 1});
    // With no ground layers left, the figure below is the only thing that can count as footing.
    // The answer changes right after it goes limp, without a frame in between.
    above.Controller()->_groundProbe.groundLayers = {};
    Play().Frames(3);
    EXPECT_FALSE(above.Controller()->AnyLimbTouchingGround());

    below.Controller()->TurnOffRagdoll();
    EXPECT_TRUE(above.Controller()->AnyLimbTouchingGround());
}

TEST_F(HumanoidTest, EachLimbGetsItsOwnCollisionModeBackAfterAWar) {
    using engine::CollisionDetection;
    const Figure figure = Stand();
    const Ref<engine::RigidBody> head = figure.Limb("Head")->Body;
    const Ref<engine::RigidBody> torso = figure.Limb("Body")->Body;
    // Gives the head a mode different from the torso's. Setting all limbs to Continuous after the
    // war would pass for the torso but fail for the head.
    head->SetCollisionDetection(CollisionDetection::Discrete);

    AiController::Instance()->StartWar();
    Play().Frames(2);
    EXPECT_EQ(torso->CollisionDetection(), CollisionDetection::Discrete);

    AiController::Instance()->StopWar();
    Play().Frames(2);
    EXPECT_EQ(torso->CollisionDetection(), CollisionDetection::Continuous);
    EXPECT_EQ(head->CollisionDetection(), CollisionDetection::Discrete);
}

TEST_F(HumanoidTest, CoefficientsAlwaysScaleTheTemplatesOwnValues) {
    const Figure figure = Stand();
    const Ref<RagdollBalance> leg = figure.Balance("Front Leg");
    const float force = leg->force;
    const float breakForce = leg->hinge->BreakForce;

    // The zero in the middle shows that the original values are kept: multiplying the current
    // force would leave it at 0 for the third round.
    for (const float coefficient : {2.0f, 0.0f, 3.0f}) {
        LiveConfig().LimbForceCoefficient = coefficient;
        LiveConfig().JointBreakForceCoefficient = coefficient;
        GlobalConfigController::Instance()->Updated.Raise();
        // The figure is announced as added once more after the config update. With coefficient 3
        // the force must still be three times the original and not nine.
        ItemController::Instance()->Added.Raise(figure.View());
        EXPECT_FLOAT_EQ(leg->force, force * coefficient);
        EXPECT_FLOAT_EQ(leg->hinge->BreakForce, breakForce * coefficient);
    }
    EXPECT_FLOAT_EQ(Figure::Place({3, 0}).Balance("Front Leg")->force, force * 3);
}

}  // namespace
