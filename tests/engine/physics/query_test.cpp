/*
 * Checks the questions that code can ask of the physics world: rays, circle casts, overlaps,
 * closest points and casts of a whole collider. Many tests place colliders without bodies and
 * query them at once, without a step, so the answers have to follow the objects' present poses.
 * Results are compared by collider name or identity, and by points, normals and distances worked
 * out from the scene.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using physics::Hit;
using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public PhysicsTest {
protected:
    static std::vector<std::string> Names(const std::vector<Hit>& hits) {
        std::vector<std::string> names;
        for (const Hit& hit : hits) names.push_back(hit.Collider->Name());
        return names;
    }
};

TEST_F(QueryTest, RaysFindWhatHoldsTheirOriginThenTheRestNearestFirst) {
    ObjectAt({4.0f, 0.0f}, "Far").Add<CapsuleCollider>(Vec2(2.0f, 1.0f));
    ObjectAt({2.0f, 0.0f}, "Zone").Add<BoxCollider>().SetTrigger(true);
    ObjectAt({1.0f, 0.0f}, "Hidden").Add<BoxCollider>().Object().SetLayer(Layers::kIgnoreRaycast);
    SceneObject& own = ObjectAt({}, "Own").Add<BoxCollider>().Object();

    EXPECT_THAT(Names(physics::RaycastAll({}, kRight)), ElementsAre("Own", "Zone", "Far"));
    // The direction's length does not count: 1.6 is in world units and reaches Zone's side at 1.5
    // but not Far's at 3.
    EXPECT_THAT(Names(physics::RaycastAll({}, kRight * 7.0f, 1.6f)), ElementsAre("Own", "Zone"));
    // With all layers and no triggers, Hidden appears and Zone drops out.
    EXPECT_THAT(Names(physics::RaycastAll({}, kRight, 9.0f, {LayerMask::All(), false})),
                ElementsAre("Own", "Hidden", "Far"));
    // A ray without direction finds just what holds its origin.
    EXPECT_THAT(Names(physics::RaycastAll({}, {}, 5.0f)), ElementsAre("Own"));

    own.SetPosition({0.0f, 9.0f});
    EXPECT_THAT(physics::OverlapPoint({}), IsEmpty());
    EXPECT_THAT(physics::OverlapCircle({0.0f, 8.0f}, 0.51f), ElementsAre(own.Get<Collider>()));
    // The circle's bounding square overlaps the box, but the corner at (0.5, 8.5) is 0.57 away,
    // more than the radius.
    EXPECT_THAT(physics::OverlapCircle({0.9f, 8.1f}, 0.51f), IsEmpty());
}

TEST_F(QueryTest, RaysInSeveralDirectionsAnswerAsEachRayAlone) {
    // A grid around the origin, a box whose side lies along the ray to the right, a tilted one, a trigger, a hidden
    // one and one beyond a short ray's reach.
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) ObjectAt({static_cast<float>(x), static_cast<float>(y)}).Add<BoxCollider>();
    }
    ObjectAt({1.5f, 0.5f}, "Edge").Add<BoxCollider>();
    ObjectAt({-0.3f, 1.2f}, "Tilted").Add<BoxCollider>().Object().SetLocalPose({-0.3f, 1.2f}, 30.0f, Vec2(1.0f));
    ObjectAt({0.0f, -1.4f}, "Zone").Add<CircleCollider>(0.3f).SetTrigger(true);
    ObjectAt({-1.2f, 0.0f}, "Hidden").Add<BoxCollider>().Object().SetLayer(Layers::kIgnoreRaycast);
    ObjectAt({0.0f, 4.0f}, "Far").Add<CapsuleCollider>(Vec2(1.0f, 2.0f));

    // The zero direction at the end is asked along with the others and must not disturb them.
    const std::vector<Vec2> directions{kDown, Normalized(Vec2(1.0f, 2.0f)), kUp, kRight, kLeft, {}};
    std::vector<std::vector<Hit>> together;
    int compared = 0;
    // The second origin lies on the side between two grid boxes and the third on the corner of
    // four, where several boxes are equally near and their order has to agree too.
    for (const Vec2& origin : {Vec2(0.0f), Vec2(0.2f, 0.5f), Vec2(-0.5f, -0.5f)}) {
        for (const float distance : {1.0f, 9.0f}) {
            for (const physics::Filter& filter : {physics::Filter{}, physics::Filter{LayerMask::All(), false}}) {
                physics::RaycastAllFrom(origin, directions, distance, filter, together);
                ASSERT_EQ(together.size(), directions.size());
                for (std::size_t i = 0; i < directions.size(); ++i) {
                    const std::vector<Hit> alone = physics::RaycastAll(origin, directions[i], distance, filter);
                    ASSERT_EQ(together[i].size(), alone.size()) << i;
                    for (std::size_t j = 0; j < alone.size(); ++j, ++compared) {
                        EXPECT_EQ(together[i][j].Collider, alone[j].Collider);
                        EXPECT_EQ(together[i][j].Point, alone[j].Point);
                        EXPECT_EQ(together[i][j].Normal, alone[j].Normal);
                        EXPECT_EQ(together[i][j].Distance, alone[j].Distance);
                    }
                }
            }
        }
    }
    // Guards against a test that passes because the lists were empty.
    EXPECT_GT(compared, 100);
}

TEST_F(QueryTest, EveryShapeAnswersRaysCirclesAndClosestPointsAlike) {
    // Each has its top at (0, 1) in its own space.
    const std::function<Collider&(SceneObject&)> shapes[] = {
        [](SceneObject& object) -> Collider& { return object.Add<BoxCollider>(Vec2(1.0f), Vec2(0.0f, 0.5f)); },
        [](SceneObject& object) -> Collider& { return object.Add<CircleCollider>(1.0f); },
        [](SceneObject& object) -> Collider& { return object.Add<CapsuleCollider>(Vec2(1.0f, 2.0f)); },
        [](SceneObject& object) -> Collider& {
            // The path repeats its first point at the end, which must not spoil the shape.
            return object.Add<PolygonCollider>(PolygonCollider::Path{{-1, 1}, {1, 1}, {0, -1}, {-1, 1}});
        },
        [](SceneObject& object) -> Collider& {
            return object.Add<EdgeCollider>(std::vector<Vec2>{{-1, 1}, {1, 1}});
        },
    };
    for (const auto& addShape : shapes) {
        SceneObject& object = ObjectAt({10.0f, 0.0f});
        // The local top (0, 1) is scaled to (0, 2), turned by 90 degrees to (-2, 0) and so lands
        // at (8, 0). The mirrored x axis reverses the winding of the points but leaves these
        // symmetric shapes looking the same.
        object.SetLocalPose({10.0f, 0.0f}, 90.0f, {-2.0f, 2.0f});
        const Collider& collider = addShape(object);
        SCOPED_TRACE(ClassName(typeid(collider)));
        for (const float radius : {0.0f, 0.5f}) {
            const Hit hit = radius > 0.0f ? physics::CircleCast({}, radius, kRight) : physics::Raycast({}, kRight);
            EXPECT_THAT(hit.Point, IsAt(8.0f, 0.0f, 0.02f));
            EXPECT_THAT(hit.Normal, IsAt(-1.0f, 0.0f));
            // A cast circle stops when its rim touches, so its centre has travelled 8 - 0.5 = 7.5,
            // while the hit point stays on the surface.
            EXPECT_NEAR(hit.Distance, 8.0f - radius, 0.02f);
        }
        EXPECT_FALSE(physics::Raycast({}, kRight, 7.9f));
        EXPECT_FALSE(physics::Raycast({}, kLeft));
        EXPECT_THAT(collider.ClosestPoint({}), IsAt(8.0f, 0.0f, 1e-3f));
        DestroyNow(object);
    }
}

TEST_F(QueryTest, ConcaveAndLargePolygonsAreFilledExactly) {
    PolygonCollider::Path star;
    // The star alternates between radius 2 and 1 and runs counterclockwise; the disc below runs
    // clockwise, so both windings are covered.
    for (int i = 0; i < 24; ++i) star.push_back(DirectionOf(15.0f * static_cast<float>(i)) * (i % 2 ? 1.0f : 2.0f));
    PolygonCollider::Path disc;
    for (int i = 0; i < 24; ++i) disc.push_back(DirectionOf(-15.0f * static_cast<float>(i)) * 2.0f);

    for (const PolygonCollider::Path& path : {star, disc}) {
        const Collider& polygon = ObjectAt({}).Add<PolygonCollider>(path);
        for (const Vec2& vertex : path) {
            for (const float share : {0.1f, 0.5f, 0.95f, 1.05f}) {
                // The small turn takes the sample off the line from the centre to the vertex. At
                // 0.95 it is just inside the outline, at 1.05 just outside.
                EXPECT_EQ(polygon.ContainsPoint(Rotated(vertex, 0.1f) * share), share < 1.0f);
            }
        }
    }
}

TEST_F(QueryTest, DegeneratePolygonsCollideWithNothing) {
    // No points, two points, three on one line, one point three times, and a sliver 0.00001 high.
    const PolygonCollider::Path paths[] = {
        {}, {{0, 0}, {1, 0}}, {{-1, 0}, {0, 0}, {1, 0}}, {{0, 0}, {0, 0}, {0, 0}}, {{-1, 0}, {1, 0}, {0, 1e-5f}},
    };
    for (const PolygonCollider::Path& path : paths) ObjectAt({}).Add<PolygonCollider>(path);
    const RigidBody& box = AddBox({0.0f, 1.0f});
    RunSeconds(1.0f);
    EXPECT_LT(box.Position().y, -5.0f);
}

TEST_F(QueryTest, AColliderCastFindsTheGroundAboveItOnItAndDeepInIt) {
    Collider& floor = AddFloor();
    AddFrozenBox({1.0f, 0.5f});
    RigidBody& leg = AddBox({0.0f, 1.0f});
    // A second collider on the same body, which a cast of the first must not report; nor may it
    // report the block whose side merely touches at x = 0.5.
    leg.Object().Add<BoxCollider>(Vec2(0.5f));
    const Collider& sole = *leg.Get<Collider>();
    std::vector<Hit> hits;
    const auto expectGround = [&](float distance) {
        physics::CastCollider(sole, kDown, 0.7f, {}, hits);
        ASSERT_THAT(Names(hits), ElementsAre("Floor"));
        EXPECT_NEAR(hits[0].Distance, distance, 0.03f);
        EXPECT_THAT(hits[0].Normal, IsAt(0.0f, 1.0f));
    };

    expectGround(0.5f);
    RunSeconds(1.0f);
    expectGround(0.0f);
    // A failed ASSERT leaves only the lambda, so hits may be empty here; at() then throws where []
    // would be undefined.
    EXPECT_NEAR(hits.at(0).Point.y, 0.0f, 0.02f);
    std::vector<Ref<Collider>> overlaps;
    physics::OverlapCollider(sole, {}, overlaps);
    EXPECT_THAT(overlaps, ElementsAre(Ref(floor)));
    // Sinks the lower half of the box into the floor: the distance stays 0 and the normal still
    // points up.
    leg.Object().SetPosition({-3.0f, 0.0f});
    expectGround(0.0f);
}

}  // namespace
}  // namespace engine
