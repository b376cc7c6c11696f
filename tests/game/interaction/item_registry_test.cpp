/*
 * Checks the order in which the registry lists its views and the events it raises when views or
 * entities go. Views are registered under new objects, then removed through the registry,
 * destroyed behind its back or handed to DestroyHandler. The fixture logs the four removal events,
 * so a test can compare a whole sequence at once.
 */
#include <gmock/gmock.h>

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/destroy_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/item_views.h"
#include "support/scene_test.h"

namespace {

using Game::Core::PhysicalEntity2D;
using testing::ElementsAre;

class ItemRegistryTest : public SceneTest {
protected:
    void SetUp() override {
        const auto record = [this](const char* event) {
            // Stores each event with the number of views at that moment, which shows whether the
            // view was still listed when the listener ran.
            return [this, event] { events.push_back(fmt::format("{} {}", event, registry.Views().size())); };
        };
        registry.BeforeRemoved.Add(record("before"));
        registry.Removed.Add(record("removed"));
        registry.BeforeRemovedEntity.Add(record("before entity"));
        registry.RemovedEntity.Add(record("removed entity"));
    }

    template <typename View = ItemView>
    Ref<BaseItemView> Register(std::string name) {
        View& view = engine::CreateObject(std::move(name)).Add<View>();
        registry.Add(nullptr, view);
        return view;
    }

    ItemController& registry = engine::CreateObject("Registry").Add<ItemController>();
    std::vector<std::string> events;
};

TEST_F(ItemRegistryTest, ANewViewTakesThePlaceRemovedLastAndDestroyedOnesAreSkipped) {
    const auto a = Register("A");
    const auto b = Register("B");
    const auto c = Register<BombView>("C");
    // Places 0 and 1 are freed in this order, so D takes place 1 and E takes place 0, which gives
    // E, D, C.
    registry.Remove(a);
    registry.Remove(b);
    const auto d = Register("D");
    const auto e = Register("E");
    EXPECT_THAT(registry.Views(), ElementsAre(e, d, c));
    EXPECT_EQ(registry.GetViewsBy<BombView>().size(), 1U);

    engine::DestroyNow(d->Object());
    EXPECT_THAT(registry.Views(), ElementsAre(e, c));
    events.clear();
    // D is already destroyed, so only the second event is raised, and its name is not added to the
    // names to remove.
    registry.Remove(d);
    EXPECT_THAT(events, ElementsAre("removed 2"));
    EXPECT_THAT(registry.NamesToRemove(), ElementsAre("A", "B"));

    // The place of the destroyed D is not offered, so F goes to the end. C is removed properly,
    // and G takes its place before F.
    const auto f = Register("F");
    registry.Remove(c);
    const auto g = Register("G");
    EXPECT_THAT(registry.Views(), ElementsAre(e, g, f)) << "a destroyed view leaves no place to take";
}

TEST_F(ItemRegistryTest, RemovingAPartAnnouncesAnEntityAndRemovingTheRootAView) {
    // Has to run before a controller is created, as asking for a missing one throws.
    EXPECT_THROW(DestroyController::Instance(), std::runtime_error);
    engine::CreateObject("Destroyer").Add<DestroyController>();
    const Ref<SceneObject> root = Register("Item")->Object();
    const Ref<PhysicalEntity2D> part = root->AddChild("Part").Add<PhysicalEntity2D>();

    DestroyHandler(part);
    // The root carries the registered view, so destroying its entity removes the whole item. The
    // part above left the count at 1.
    DestroyHandler(root->Add<PhysicalEntity2D>());
    EXPECT_THAT(events, ElementsAre("before entity 1", "removed entity 1", "before 1", "removed 0"));
    EXPECT_TRUE(root) << "until the end of the frame";
    RunFrames();
    EXPECT_FALSE(root);
}

}  // namespace
