/*
 * Records the poses of two jointed entities, moves them away and checks that a replay brings them
 * back to where they were. One round joints them to each other, the other destroys the parent
 * between recording and replay. Both rounds use the same helpers, so the joints and the missing
 * parent are the only differences.
 */
#include "game/interaction/recorder/pose_replay.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/entities/core/physical_entity_2d.h"
#include "support/game/entity_checks.h"
#include "support/scene_test.h"

namespace {

using Game::Core::PhysicalEntity2D;

class PoseReplayTest : public SceneTest {
protected:
    static PhysicalEntity2D& Entity(std::string name, Vec2 at) {
        SceneObject& object = engine::CreateObject(std::move(name));
        object.SetPosition(at);
        // Gravity and joints do not push a kinematic body, so a change of position comes from the
        // test or from the replay.
        object.Add<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
        return object.Add<PhysicalEntity2D>();
    }

    static void Hinge(PhysicalEntity2D& from, const PhysicalEntity2D& to) {
        from.Object().Add<engine::HingeJoint>().SetConnectedBody(to.Body);
    }

    static AnimationRecorderSnapshot Record(const EntityList& entities) {
        AnimationRecorderSnapshot snapshot(0.0f, entities.size());
        for (const auto& entity : entities) snapshot.Put(AnimationRecorderEntitySnapshot::Of(*entity));
        return snapshot;
    }

    // Moves what is left of the entities away, and replays the snapshot in one full step.
    void ReplayAfterMoving(const EntityList& entities, const AnimationRecorderSnapshot& snapshot) {
        EntityList left;
        for (const auto& entity : entities) {
            // A destroyed entity stays in the list as an empty reference, which must not be
            // followed.
            if (!entity) continue;
            entity->Object().SetPosition(entity->Object().Position() + Vec2(3.0f, 2.0f));
            left.push_back(entity);
        }
        PoseReplay().Ease(left, {}, snapshot, 1.0f);
        // Gives the bodies simulated time to arrive before their positions are read.
        RunSeconds(0.1f);
    }
};

TEST_F(PoseReplayTest, EntitiesJointedToEachOtherOrToOneThatIsGoneAreReplayedWhereTheyWere) {
    for (const bool isParentGone : {false, true}) {
        SCOPED_TRACE(isParentGone);
        PhysicalEntity2D& torso = Entity("Torso", {0.0f, 0.0f});
        PhysicalEntity2D& limb = Entity("Limb", {1.0f, 0.5f});
        Hinge(limb, torso);
        // Closes a loop in which each entity hangs on the other, so a replay that placed parents
        // first without a limit would never finish.
        if (!isParentGone) Hinge(torso, limb);
        const Ref<PhysicalEntity2D> keptLimb = limb;
        const EntityList entities{torso, limb};
        // Taken while the torso still exists, so the limb is recorded with a parent even in the
        // round where that parent is gone by the time of the replay.
        const AnimationRecorderSnapshot snapshot = Record(entities);
        ASSERT_TRUE(snapshot.Find(InstanceIdOf(limb))->HasParent);

        if (isParentGone) engine::DestroyNow(torso.Object());
        ReplayAfterMoving(entities, snapshot);
        EXPECT_TRUE(IsNear(keptLimb->Object().Position(), {1.0f, 0.5f}));
        // The torso reference is valid only in the round that did not destroy it.
        if (!isParentGone) {
            EXPECT_TRUE(IsNear(torso.Object().Position(), {0.0f, 0.0f}));
            engine::DestroyNow(torso.Object());
        }
        // Clears the pair so that the next round starts without leftovers.
        engine::DestroyNow(keptLimb->Object());
    }
}

}  // namespace
