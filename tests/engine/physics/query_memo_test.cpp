/*
 * Compares a QueryMemo with the plain queries while a small scene changes around it. One memo
 * lives through the whole run, so an answer that it kept from before a change and failed to drop
 * shows up as a difference.
 */
#include "engine/physics/query_memo.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using physics::Hit;

// Compares floats exactly and in order, since a memo must repeat an answer and not just come close
// to it.
bool AreSame(const std::vector<Hit>& a, const std::vector<Hit>& b) {
    return std::ranges::equal(a, b, [](const Hit& x, const Hit& y) {
        return x.Collider == y.Collider && x.Point == y.Point && x.Normal == y.Normal && x.Distance == y.Distance;
    });
}

// A row of boxes, and questions about each of their cells and the cells beside them, asked between changes of every
// kind that a query can see: each time the memo must answer as the queries do.
TEST_F(PhysicsTest, AMemoAnswersAsTheQueriesAfterEveryChangeNearOrFar) {
    std::vector<Ref<SceneObject>> row;
    for (int x = 0; x < 6; ++x) row.push_back(&AddFrozenBox({static_cast<float>(x), 0.5f}).Object());
    RigidBody& loose = AddBox({2.0f, 1.5f});
    SceneObject& zone = ObjectAt({8.0f, 0.5f}, "Zone");
    zone.Add<BoxCollider>().SetTrigger(true);

    // The changes pile up on one scene and run in this order: a box that has gone or moved stays
    // so for the later entries. The first one changes nothing and fills the memo, so the second is
    // the first that can catch a stale answer.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a box comes",
         [] {
             AddFrozenBox({6.0f, 0.5f});
         }},
        {"a box goes", [&] { DestroyNow(row[1]); }},
        {"a box moves in code",
         [&] {
             row[3]->SetPosition({3.0f, 1.5f});
         }},
        {"a box turns", [&] { row[4]->SetLocalAngle(45.0f); }},
        {"a box is hidden", [&] { row[5]->SetLayer(Layers::kIgnoreRaycast); }},
        {"a box becomes a trigger", [&] { row[0]->Get<BoxCollider>()->SetTrigger(true); }},
        {"a box grows", [&] { row[2]->Get<BoxCollider>()->SetSize(Vec2(3.0f, 1.0f)); }},
        {"a trigger is switched off", [&] { zone.Get<BoxCollider>()->SetEnabled(false); }},
        {"the world steps", [&] { RunSteps(); }},
        {"a box falls for a while", [&] { RunSteps(20); }},
        {"a box is thrown and another put in its way",
         [&] {
             loose.SetVelocity({0.0f, 5.0f});
             RunSteps(3);
             AddFrozenBox({2.0f, 3.0f});
         }},
    };
    physics::QueryMemo memo;
    for (const auto& [name, change] : changes) {
        change();
        // Goes one cell beyond the row and the zone on each side. The rays are 1 long, so they
        // reach into the neighbouring cell and depend on changes there. Each change is followed by
        // 33 points and 99 rays.
        for (int x = -1; x <= 9; ++x) {
            for (const float y : {0.5f, 1.5f, 2.5f}) {
                const Vec2 point(static_cast<float>(x), y);
                EXPECT_EQ(memo.OverlapPoint(point), physics::OverlapPoint(point)) << name << " at " << x << ", " << y;
                for (const Vec2& direction : {kUp, kDown, kRight}) {
                    EXPECT_TRUE(
                        AreSame(memo.RaycastAll(point, direction, 1.0f), physics::RaycastAll(point, direction, 1.0f)))
                        << name << " at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
