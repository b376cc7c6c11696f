/*
 * Ends a fighter's hold on a sword in several ways, in peace and in war, and checks that the sword
 * is back to its state before the hold. A spare sword that nobody has held supplies the mass and
 * the layers to compare with. Each pass then arms the holder, finds the gripping hand, applies one
 * Parting and waits before it looks at the weapon.
 */
#include <functional>

#include "engine/physics/physics.h"
#include "game/interaction/items/item_controller.h"
#include "game/war_ai/hands/grip_helpers.h"
#include "game/weapons/blades/blade_depth_trigger_2d.h"
#include "war_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

// One way to end a hold, with the name shown when it fails. The function gets the driver, the
// holder and the gripping hand, and uses what it needs.
struct Parting {
    const char* name;
    std::function<void(playtest::Driver&, const Figure&, RagdollBalance& hand)> part;
};

const Parting kPartings[] = {
    {"the hand is deleted",
     [](playtest::Driver& play, const Figure&, RagdollBalance& hand) { play.Param(hand.Object(), "delete"); }},
    {"the hand is torn off",
     [](playtest::Driver&, const Figure&, RagdollBalance& hand) { engine::DestroyComponentNow(hand.hinge); }},
    {"the torso is deleted", [](playtest::Driver& play, const Figure& holder,
                                RagdollBalance&) { play.Param(holder.Limb("Body")->Object(), "delete"); }},
    {"the holder is deleted",
     [](playtest::Driver&, const Figure& holder, RagdollBalance&) {
         // The holder is taken off the item list while his view still exists, before his root is
         // destroyed.
         ItemController::Instance()->Remove(holder.View());
         engine::Destroy(*holder.Root);
     }},
};

class LettingGoTest : public WarTest {};

// Whatever ends the hold, the weapon is whole again: it weighs what it did, it is solid, it cuts, it is seen by rays,
// and it lands on the floor.
TEST_F(LettingGoTest, AWeaponGetsEverythingBackHoweverTheHoldEnds) {
    for (const bool isWar : {false, true}) {
        for (const Parting& parting : kPartings) {
            SCOPED_TRACE(fmt::format("{}{}", parting.name, isWar ? " in war" : ""));
            Quit();
            const Figure holder = Fighter("Worker", 0.0f);
            if (isWar) Fighter("Ranger", 12.0f);
            SceneObject& sword = Play().Spawn("Sword", {3.0f, 3.0f});
            const float mass = sword.Get<engine::RigidBody>()->Mass();
            std::map<std::string, engine::Layer> layers;
            // Layers are kept by part name, and emplace keeps the first when two parts share one.
            for (const Ref<SceneObject>& part : sword.Subtree()) layers.emplace(part->Name, part->Layer());
            // Removed at once, so that the spare does not lie in the way of the sword that is
            // handed over.
            engine::DestroyNow(sword);

            const Ref<PhysicalEntity2D> weapon = Arm(holder, "Sword", 1.0f);
            ASSERT_TRUE(weapon);
            if (isWar) ToggleWar();
            Play().Wait(0.3f);
            // Looked up while the sword is still held, since the way to the hand leads through the
            // grip.
            const Ref<RagdollBalance> hand = PickUpAiController::Instance()->GripOf(weapon)->Balance();
            ASSERT_TRUE(hand);
            parting.part(Play(), holder, *hand);
            Play().Wait(2.0f);

            EXPECT_FALSE(Holder(weapon));
            EXPECT_FALSE(weapon->Get<PickUpItemInHand>());
            EXPECT_FALSE(weapon->Get<engine::RelativeJoint>());
            EXPECT_FLOAT_EQ(weapon->Body->Mass(), mass);
            EXPECT_FALSE(weapon->Get<engine::Collider>()->IsTrigger());
            EXPECT_TRUE(weapon->GetInChildren<BladeDepthTrigger2D>()->IsEnabled());
            for (const Ref<SceneObject>& part : weapon->Object().Subtree()) {
                // A part that the spare sword did not have offers nothing to compare with.
                if (!layers.contains(part->Name)) continue;
                EXPECT_EQ(part->Layer(), layers[part->Name]) << part->Name;
            }
            EXPECT_GT(weapon->Position().y, kFloor);
        }
    }
}

}  // namespace
