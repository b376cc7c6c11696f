/*
 * Drives a buggy, a tank and a helicopter by simulated touches and parameter changes, then checks
 * position, tilt, speed and hit points after a stretch of game time. A test parks a vehicle with
 * Park, boards it with GetIn and works it through HoldPedal, PushStick or taps on named buttons,
 * which go through the driver that Play() returns. EitherWayRoundTest runs its stories unflipped
 * and flipped, and multiplies by Forward() where the outcome depends on the side the vehicle
 * faces. Several looping stories call Quit() at the end of a pass, so that the next vehicle does
 * not meet the last one's remains.
 */
#include "content/room/room.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/entities/vehicles/tank_entity.h"
#include "game/entities/vehicles/transport_damage_shedder.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/parameters/entity_parameters_ui.h"
#include "game/interaction/tools/grabbed.h"
#include "game/weapons/bombs/bomb.h"
#include "game/weapons/bombs/boom.h"
#include "support/game/entity_checks.h"
#include "support/game/game_test.h"

namespace {

using namespace Game::Core;

constexpr float kFloor = -4.0f;
// A vehicle, and a wheel or a rotor that comes off it when it is hurt enough.
constexpr std::pair<const char*, const char*> kPartsThatComeOff[] = {{"Buggy", "Front Wheel"},
                                                                     {"Helicopter", "Main Rotor"}};

class VehiclesTest : public GameTest {
protected:
    // Drops the item from slightly above the floor and gives it a second to settle, so that later
    // measurements do not include the fall. Tests also use the returned Ref to see whether the
    // vehicle still exists.
    Ref<TransportEntity> Park(std::string_view item, float x = 0.0f) {
        const auto vehicle = Play().Spawn(item, {x, kFloor + 1.6f}).Get<TransportEntity>();
        Play().Wait(1.0f);
        return vehicle;
    }

    // Boards the way a player does: the Activate tool is picked and then tapped on the vehicle,
    // and two frames let the tap take effect. Activate stays the picked tool afterwards.
    void GetIn(const TransportEntity& vehicle) {
        Play().PickTool(ToolModeType::Activate);
        Play().Tap(vehicle.Position());
        Play().Frames(2);
    }

    // The finger is lifted before this returns, so the vehicle coasts from then on. A test that
    // has to measure under power presses the pedal itself.
    void HoldPedal(std::string_view pedal, float seconds) {
        Play().DownUi(0, pedal);
        Play().Wait(seconds);
        Play().Up(0);
    }

    // Leaves the finger on the stick.
    void PushStick(Vec2 direction) {
        // The finger lands in the middle of the stick and slides by its extents along the
        // direction, so the push follows the stick's size on the screen. Callers end it with
        // Up(0).
        const engine::Rect stick = Play().FindUi("Joystick").Get<ui::Box>()->ScreenRect();
        Play().DownAtPixel(0, stick.Center());
        Play().MoveToPixel(0, stick.Center() + direction * stick.Extents());
    }

    // Wrapping keeps the value around zero: a hull at 350 degrees counts as tilted by -10, so
    // small bounds work after a full turn too.
    static float Tilt(const TransportEntity& vehicle) { return engine::WrapAngle180(vehicle.Object().Angle()); }
};

// Each story is played as the vehicle comes, and after a horizontal flip.
class EitherWayRoundTest : public VehiclesTest, public testing::WithParamInterface<bool> {
protected:
    // The flip comes after the vehicle has settled and before the player gets in, so the driving
    // starts with the vehicle already mirrored.
    Ref<TransportEntity> Board(std::string_view item, float x = 0.0f) {
        const auto vehicle = Park(item, x);
        if (GetParam()) Play().Param(vehicle->Object(), "flip H");
        GetIn(*vehicle);
        return vehicle;
    }

    // The side the vehicle faces, as a sign. A hit at x = -15 from a flipped tank at 0 becomes 15,
    // so one "ahead of it" check serves both runs.
    static float Forward() { return GetParam() ? -1.0f : 1.0f; }
};

// Bool() yields false and true, so each TEST_P of this fixture runs twice.
INSTANTIATE_TEST_SUITE_P(Flipped, EitherWayRoundTest, testing::Bool());

TEST_P(EitherWayRoundTest, WheeledVehiclesDriveBothWaysWithoutTippingOver) {
    // The number beside each name is the speed it has to exceed by the end of each pedal press.
    for (const auto& [item, speed] : {std::pair{"Buggy", 11.0f}, std::pair{"Tank", 6.0f}}) {
        SCOPED_TRACE(item);
        const auto vehicle = Board(item, -10.0f);
        for (const auto& [pedal, side] : {std::pair{"Right Pedal", 1.0f}, std::pair{"Left Pedal", -1.0f}}) {
            Play().DownUi(0, pedal);
            // This wait is meant to time out, since true would mean a tilt beyond 20 degrees. It
            // is also the driving time, longer to the left because the vehicle first has to lose
            // its speed to the right.
            EXPECT_FALSE(Play().WaitUntil([&] { return std::abs(Tilt(*vehicle)) > 20.0f; }, side > 0 ? 1.5f : 2.5f));
            // Checked while the pedal is still down. The sign folds both directions into one test:
            // -12 to the left times -1 is 12, which passes the buggy's 11.
            EXPECT_GT(vehicle->Body->Velocity().x * side, speed);
            Play().Up(0);
        }
        // With both pedals up the vehicle has to come to rest, and the camera is compared with it
        // once it has had this time to catch up.
        Play().Wait(2.5f);
        EXPECT_LT(vehicle->Body->Speed(), 0.2f);
        EXPECT_NEAR(engine::Camera::Main()->Position().x, vehicle->Position().x, 0.5f);
        EXPECT_EQ(HitPointsLost(*vehicle), 0.0f);
        Quit();
    }
}

TEST_P(EitherWayRoundTest, TheBuggyRamsThroughALooseWall) {
    std::vector<Ref<PhysicalEntity2D>> wall;
    // Four boxes 1.1 apart in height make a loose column at x = 2. The wait inside Board lets them
    // settle before the drive begins.
    for (const float y : {0.6f, 1.7f, 2.8f, 3.9f}) {
        wall.push_back(Play().Spawn("Wood Box", {2.0f, kFloor + y}).Get<PhysicalEntity2D>());
    }
    const auto buggy = Board("Buggy", -12.0f);
    HoldPedal("Right Pedal", 2.2f);

    EXPECT_GT(buggy->Position().x, 6.0f);
    // A box that broke leaves an empty Ref and counts as rammed. If the lowest survived, it must
    // be badly hurt; if the highest did, it must have dropped from about 3.9 to below 3 above the
    // floor.
    EXPECT_TRUE(!wall.front() || HitPointsLost(*wall.front()) > 15.0f);
    EXPECT_TRUE(!wall.back() || wall.back()->Position().y < kFloor + 3.0f);
}

TEST_P(EitherWayRoundTest, TheTankFiresForwardReloadsAndNeedsItsBarrel) {
    const auto tank = Board("Tank");
    // Tells a shot from a refused one by looking for a shell right after the tap. An earlier shell
    // still in flight would be found as well, so it has to be gone before the next call.
    const auto fire = [&] {
        Play().TapUi("Fire Button");
        return engine::Find<Bomb>();
    };

    ASSERT_TRUE(fire());
    ASSERT_TRUE(Play().WaitUntil([] { return engine::Find<Boom>() != nullptr; }, 1.0f));
    EXPECT_GT((engine::Find<Boom>()->Position().x - tank->Position().x) * Forward(), 12.0f);
    EXPECT_NEAR(engine::Find<Boom>()->Position().y, kFloor, 0.6f) << "it flies until it hits something";
    // The next tap comes half a second after the blast was seen and must be refused; the one 1.5
    // seconds later must fire. The end of the reload lies between them.
    Play().Wait(0.5f);
    EXPECT_FALSE(fire());
    Play().Wait(1.5f);
    EXPECT_TRUE(fire());

    Hurt(*tank, tank->Health->maxHP * 0.9f);
    // Leaves time to reload after the last shot, so that a refusal points to the lost barrel.
    Play().Wait(2.1f);
    EXPECT_FALSE(fire());
}

TEST_P(EitherWayRoundTest, TheTankShrugsOffItsOwnBlastAtPointBlank) {
    // Stands 3.5 units from the tank's position, on the side that the tank faces once Board has
    // flipped it.
    const auto wall = Play().Spawn("Brick", {3.5f * Forward(), kFloor + 1.5f}).Get<PhysicalEntity2D>();
    const auto tank = Board("Tank");
    Play().TapUi("Fire Button");
    Play().Wait(2.0f);
    EXPECT_FALSE(wall);
    EXPECT_EQ(HitPointsLost(*tank), 0.0f);
    EXPECT_NEAR(Tilt(*tank), 0.0f, 2.0f);
}

TEST_P(EitherWayRoundTest, TheHelicopterClimbsHoversTiltsAndFallsWithItsLastRotor) {
    const auto helicopter = Board("Helicopter");
    PushStick(engine::kUp);
    Play().Wait(1.5f);
    Play().Up(0);
    // Two seconds without a finger on the stick let the climb die out. The height taken then is
    // the reference for the hover and for both rotor losses below.
    Play().Wait(2.0f);
    const float height = helicopter->Position().y;
    EXPECT_GT(height, 6.0f);
    Play().Wait(1.0f);
    EXPECT_NEAR(helicopter->Position().y, height, 0.1f);

    PushStick(engine::kRight);
    Play().Wait(1.5f);
    EXPECT_GT(helicopter->Position().x, 2.0f);
    // The lean follows the stick and not the facing, so the expected angle is the same in both
    // runs.
    EXPECT_NEAR(Tilt(*helicopter), -28.0f, 3.0f);
    Play().Up(0);

    Hurt(*helicopter, helicopter->Health->maxHP * 0.55f);
    Play().Wait(1.0f);
    EXPECT_NEAR(helicopter->Position().y, height, 0.5f) << "one rotor is enough";
    // The damage adds up to 80 percent here. At 55 percent it still held its height; now it has to
    // drop by more than 2 units in 0.7 seconds.
    Hurt(*helicopter, helicopter->Health->maxHP * 0.25f);
    Play().Wait(0.7f);
    EXPECT_LT(helicopter->Position().y, height - 2.0f);
}

TEST_F(VehiclesTest, TheBuggyStaysOnItsWheelsWhenItRunsSomebodyOver) {
    // Different run-ups bring the buggy to the worker at x = 0 at different speeds, since one
    // distance might pass by luck.
    for (const float start : {-20.0f, -17.0f, -14.0f}) {
        const auto buggy = Park("Buggy", start);
        Play().Spawn("Worker", {0.0f, kFloor + 1.1f});
        GetIn(*buggy);
        HoldPedal("Right Pedal", 2.8f);
        Play().Wait(3.0f);
        EXPECT_NEAR(Tilt(*buggy), 0.0f, 30.0f) << start;
        Quit();
    }
}

TEST_F(VehiclesTest, ARotorStrikesOnlyWhileItSpins) {
    const auto helicopter = Park("Helicopter");
    const auto box = Play().Spawn("Wood Box", helicopter->Position() + Vec2(0.5f, 2.3f)).Get<PhysicalEntity2D>();
    Play().Wait(1.0f);
    EXPECT_EQ(HitPointsLost(*box), 0.0f);
    // Boarding alone sets the rotor going: the stick is not touched before the box has to be gone.
    GetIn(*helicopter);
    Play().Wait(0.2f);
    EXPECT_FALSE(box);
    EXPECT_EQ(HitPointsLost(*helicopter), 0.0f);
}

TEST_P(EitherWayRoundTest, PartsComeOffOneByOneAndCanBeDestroyed) {
    for (const auto* item : {"Buggy", "Tank", "Helicopter"}) {
        SCOPED_TRACE(item);
        const auto vehicle = Park(item);
        if (GetParam()) Play().Param(vehicle->Object(), "flip H");
        // A copy, taken before any damage: the vehicle is destroyed further down, and its parts
        // still have to be looked at after that.
        const auto parts = vehicle->Get<TransportDamageShedder>()->breakableParts;
        const float maxHp = vehicle->Health->maxHP;

        // Leaves 48 percent of the hit points, just under a threshold of 0.5. Parts with that
        // threshold or a higher one must have lost their parent, and the others must still have
        // theirs.
        Hurt(*vehicle, maxHp * 0.52f);
        Play().Wait(2.0f);
        for (const auto& part : parts) {
            EXPECT_EQ(!part.PartObject->Parent(), part.HpThresholdPercent >= 0.5f) << part.PartObject->Name;
        }
        Hurt(*vehicle, maxHp);
        Play().Wait(3.0f);
        EXPECT_FALSE(vehicle);
        for (const auto& part : parts) {
            // The parts outlive the vehicle and have to lie near the floor, between y = -4.5 and
            // -1.5.
            EXPECT_NEAR(part.PartObject->Position().y, kFloor + 1.0f, 1.5f) << part.PartObject->Name;
            Hurt(*part.PartObject->Get<PhysicalEntity2D>(), maxHp);
        }
        Play().Frames();
        // Nothing may remain of the vehicle or its parts, which also leaves the room empty for the
        // next item without a Quit().
        EXPECT_TRUE(engine::FindAll<PhysicalEntity2D>().empty());
    }
}

TEST_F(VehiclesTest, GettingInTwiceListensOnceAndGettingOutStopsEveryVehicle) {
    const auto buggy = Park("Buggy", 5.0f);
    const auto tank = Park("Tank", -10.0f);
    int actions = 0;
    tank->onTransportAction.Add([&] { ++actions; });
    // The buggy comes first, then the tank twice in a row. If the second activation subscribed the
    // tank again, the single tap on the fire button would count 2 actions.
    for (const auto& vehicle : {buggy, tank, tank}) Play().Param(vehicle->Object(), "activate");
    Play().Frames(2);
    Play().TapUi("Fire Button");
    EXPECT_EQ(actions, 1);

    // A second finger keeps the pedal down while the leave button is tapped, so leaving itself has
    // to end the drive and not the release of the pedal.
    Play().DownUi(1, "Left Pedal");
    Play().Wait(0.3f);
    Play().TapUi("Leave Button");
    Play().Up(1);
    Play().Wait(2.0f);
    for (const auto& vehicle : {buggy, tank}) {
        EXPECT_FALSE(vehicle->IsBeingDriven);
        EXPECT_LT(vehicle->Body->Speed(), 0.2f);
    }
}

// On its vehicle a wheel or a rotor has no parameters: the tools that press one, and the panel, pass it by, while
// the Move tool holds the part itself. Once it has come off it is an item of its own.
TEST_F(VehiclesTest, AToolOnAWheelOrARotorLeavesTheVehicleAloneAndWorksThePartOnceItHasComeOff) {
    for (const auto& [item, partName] : kPartsThatComeOff) {
        SCOPED_TRACE(item);
        const auto vehicle = Park(item);
        const auto part = vehicle->Object().FindChild(partName);
        // Reads the part's position at each call, because the part moves with its vehicle and
        // later apart from it.
        const auto use = [&](ToolModeType tool) {
            Play().PickTool(tool);
            Play().Tap(part->Position());
            Play().Frames(2);
        };

        for (const ToolModeType tool : {ToolModeType::Freeze, ToolModeType::Activate, ToolModeType::Delete}) use(tool);
        // The Delete tool was among the three, so both must be known to exist before they are used
        // below.
        ASSERT_TRUE(vehicle && part);
        EXPECT_FALSE(vehicle->IsFrozen());
        EXPECT_FALSE(vehicle->IsBeingDriven);
        Play().PickTool(ToolModeType::Move);
        Play().Down(0, part->Position());
        Play().Frames();
        EXPECT_EQ(engine::Find<PhysicalEntityControls>()->entity, part->Get<PhysicalEntity2D>());
        Play().Up(0);
        // Sets the two quick taps that follow apart from the touch before. Together they must not
        // open the panel for the part.
        Play().Wait(0.5f);
        Play().Tap(part->Position());
        Play().Wait(0.1f);
        Play().Tap(part->Position());
        Play().Frames();
        EXPECT_FALSE(engine::Find<EntityParametersUI>()->IsOpen());

        // One hit point is left, so the part comes off while the vehicle survives to be checked at
        // the end.
        Hurt(*vehicle, vehicle->Health->CurrentHP - 1.0f);
        // Moved well away from the vehicle, so that the Delete tap lands on the part alone.
        part->SetPosition({-10.0f, kFloor + 1.0f});
        Play().Wait(3.0f);
        EXPECT_FALSE(part->Get<EntityParameters>()->Has("activate"));
        use(ToolModeType::Delete);
        EXPECT_TRUE(vehicle && !part);
        Quit();
    }
}

// Its new sliders read the part, not the size that a new entity has.
TEST_F(VehiclesTest, APartThatComesOffAScaledVehicleShowsItsOwnSize) {
    constexpr float kScale = 2.0f;
    for (const auto& [item, partName] : kPartsThatComeOff) {
        SCOPED_TRACE(item);
        const auto vehicle = Park(item);
        Play().Param(vehicle->Object(), "scale", kScale);
        Play().Wait(1.0f);
        const auto part = vehicle->Object().FindChild(partName);
        Hurt(*vehicle, vehicle->Health->CurrentHP - 1.0f);
        Play().Frames(2);
        ASSERT_TRUE(part && !part->Parent());

        float shown = 0.0f;
        // Get fills in the value and reports whether the part has such a parameter. The start at
        // zero cannot pass for the expected 2.
        EXPECT_TRUE(part->Get<EntityParameters>()->Get("scale", shown));
        EXPECT_NEAR(shown, kScale, 0.01f);
        EXPECT_NEAR(part->LocalScale().x, kScale, 0.01f);
        Quit();
    }
}

TEST_F(VehiclesTest, ANonExplosiveVehicleIsNotMovedByABlast) {
    const auto buggy = Park("Buggy");
    Play().Param(buggy->Object(), "non-explosive");
    const Vec2 parkedAt = buggy->Position();
    Play().Param(Play().Spawn("TNT", {-3.5f, kFloor + 0.5f}), "activate");
    // Seeing the blast first matters: if the TNT did not go off, the checks below would pass
    // without testing anything.
    ASSERT_TRUE(Play().WaitUntil([] { return engine::Find<Boom>() != nullptr; }, 1.5f));
    Play().Wait(1.0f);
    EXPECT_TRUE(IsNear(buggy->Position(), parkedAt, 0.05f));
    EXPECT_EQ(HitPointsLost(*buggy), 0.0f);
}

TEST_F(VehiclesTest, ScaledUpInOneStepAVehicleStaysOnTheFloor) {
    // Frozen, it grows upward all the same: its wheels would otherwise wait inside the floor until it thaws.
    for (const bool isFrozen : {false, true}) {
        const auto tank = Park("Tank", isFrozen ? 8.0f : -8.0f);
        if (isFrozen) Play().Param(tank->Object(), "freeze");
        Play().Param(tank->Object(), "scale", 5.0f);
        // The same parameter thaws the tank again, and the wait below watches what it does once it
        // can move.
        if (isFrozen) Play().Param(tank->Object(), "freeze");
        // Parts that had grown into the floor would be pushed out at speed, so the tank must stay
        // at 3 or below for the whole two seconds.
        EXPECT_FALSE(Play().WaitUntil([&] { return tank->Body->Speed() > 3.0f; }, 2.0f)) << "frozen " << isFrozen;
        EXPECT_EQ(HitPointsLost(*tank), 0.0f) << "frozen " << isFrozen;
        for (const auto& body : tank->Object().GetAllInChildren<engine::RigidBody>()) {
            EXPECT_GT(body->WorldCenterOfMass().y, kFloor) << body->Name() << ", frozen " << isFrozen;
        }
        Play().Param(tank->Object(), "delete");
    }
}

TEST_F(VehiclesTest, ScaledUpInTheAirAVehicleGrowsAboutItsOrigin) {
    const auto tank = Park("Tank");
    Play().Param(tank->Object(), "freeze");
    // Upside down, its wheels point at the ceiling 3 units above its origin. Being frozen, it
    // keeps this pose while it grows.
    tank->Object().SetPose({0.0f, content::kRoom.Max.y - 3.0f}, 180.0f);
    Play().Frames();
    const Vec2 before = tank->Position();
    Play().Param(tank->Object(), "scale", 3.0f);
    EXPECT_TRUE(IsNear(tank->Position(), before));
    for (const auto& body : tank->Object().GetAllInChildren<engine::RigidBody>()) {
        EXPECT_LT(body->WorldCenterOfMass().y, content::kRoom.Max.y) << body->Name();
    }
}

TEST_F(VehiclesTest, AVehicleAnswersEachOfItsParameters) {
    const auto buggy = Park("Buggy");
    const SceneObject& hull = buggy->Object();
    const auto wheel = hull.FindChild("Front Wheel");
    // Turned back by the hull's angle, so that the offset is in the hull's own frame and a tilt
    // does not spoil the comparison.
    const auto wheelOffset = [&] { return engine::Rotated(wheel->Position() - hull.Position(), -hull.Angle()); };
    // Where the front wheel sits at scale 1. At scale 2 it is expected near (2.624, -1.124).
    const Vec2 axle{1.312f, -0.562f};

    Play().Param(hull, "scale", 2.0f);
    Play().Wait(2.0f);
    EXPECT_TRUE(IsNear(wheelOffset(), axle * 2.0f, 0.1f));
    EXPECT_NEAR(wheel->Position().y, kFloor + 1.0f, 0.05f);

    // Reversed gravity lifts the buggy, and the freeze after 0.8 seconds holds it in the air,
    // where the flips cannot touch the floor.
    Play().Param(hull, "gravity", -1.0f);
    Play().Wait(0.8f);
    Play().Param(hull, "freeze");
    const Vec2 frozenAt = hull.Position();
    EXPECT_GT(frozenAt.y, 1.0f);
    // The flips add up: the second is applied on top of the first, so its expected mirror is (-1,
    // -1) and not (1, -1).
    for (const auto& [key, mirror] : {std::pair{"flip H", Vec2(-1, 1)}, std::pair{"flip V", Vec2(-1, -1)}}) {
        Play().Param(hull, key);
        Play().Wait(1.0f);
        EXPECT_TRUE(IsNear(wheelOffset(), axle * 2.0f * mirror, 0.1f)) << key;
    }
    EXPECT_TRUE(IsNear(hull.Position(), frozenAt));

    Play().Param(hull, "delete");
    Play().Frames();
    EXPECT_FALSE(wheel);
}

}  // namespace
