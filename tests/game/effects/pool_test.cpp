/*
 * Checks the two limits on effects: a pool that reuses instances of a template at its cap, and a
 * controller that destroys the oldest objects of a kind beyond a configured count. The pool tests
 * record callbacks in a shared list to compare their order. The cap tests create more objects than
 * allowed, run a frame and look at what survived.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "game/effects/optimization/optimization_particle_system_tracker.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/pool/particle_kinds.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/boom.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

// Sets its own cap of two and reports each appearance to the caller's list, which must outlive it
// because only a reference is held.
class Puff : public Component, public IAppearParticle {
public:
    explicit Puff(std::vector<std::string>& calls) : _calls(calls) { MaxParticlesPerType = 2; }
    void Appear() override { _calls.emplace_back("Appear"); }

private:
    std::vector<std::string>& _calls;
};

using PoolTest = SceneTest;

TEST_F(PoolTest, AtItsCapATemplateReusesItsOldestLiveInstance) {
    std::vector<std::string> calls;
    engine::DefineTemplate("Puff", [&calls](SceneObject& root) { root.Add<Puff>(calls); });
    engine::DefineTemplate("Plain", [](SceneObject&) {});
    auto& pool = engine::CreateObject("Pool").Add<ParticleController>();
    pool.AfterCreated.Add([&calls] { calls.emplace_back("AfterCreated"); });
    pool.Created.Add([&calls] { calls.emplace_back("Created"); });
    const auto create = [&pool](std::string_view name, float x = 0.0f) {
        return pool.Create(Resources::Require<engine::Template>(name), {x, 0.0f});
    };

    const auto first = create("Puff");
    const auto second = create("Puff");
    first->SetActive(false);
    calls.clear();
    // Two are live, so the third call takes the older one even though it is inactive, then moves
    // it and switches it on again. That makes the second instance the oldest, and the next call
    // returns it.
    EXPECT_EQ(create("Puff", 7.0f), first);
    EXPECT_THAT(calls, ElementsAre("AfterCreated", "Appear", "Created"));
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Position().x, 7.0f);
    EXPECT_EQ(create("Puff"), second);

    engine::Destroy(first);
    // With one destroyed there is room for a new instance. Its number is 3 because reuse takes no
    // number, and the count then runs on across templates, so the plain ones start at 4.
    EXPECT_EQ(create("Puff")->Name, "Puff_3");
    for (int id = 4; id < 12; ++id) EXPECT_EQ(create("Plain")->Name, fmt::format("Plain_{}", id));
}

class CapTest : public SceneTest {
protected:
    // The config member is initialised before this body runs, so the configuration exists when the
    // controller is created.
    CapTest() { engine::CreateObject("Caps").Add<OptimizationController>(); }

    GlobalConfigController& config = engine::CreateObject("Config").Add<GlobalConfigController>();
};

TEST_F(CapTest, TheOldestGoAndTheConfigurationCannotSwitchAKindOff) {
    std::vector<Ref<PieceView>> pieces;
    for (int i = 0; i < 11; ++i) pieces.emplace_back(engine::CreateObject("Piece").Add<PieceView>());
    RunFrames();
    EXPECT_EQ(engine::FindAll<PieceView>(), std::vector(pieces.begin() + 1, pieces.end()));

    // Zero and -1 leave the cap at 10 rather than removing everything. They come before 3, since
    // afterwards only three pieces would be left to judge by.
    for (const auto& [setting, left] : {std::pair{0, 10}, {-1, 10}, {3, 3}}) {
        config.Data().MaxPieceViewCount = setting;
        config.Updated.Raise();
        RunFrames();
        EXPECT_EQ(engine::FindAll<PieceView>(), std::vector(pieces.end() - left, pieces.end())) << setting;
    }
}

TEST_F(CapTest, TheParticlesOfABlastAreNeitherCountedNorDestroyed) {
    const auto track = [](SceneObject& object) {
        object.Add<engine::ParticleSystem>();
        return Ref(object.Add<OptimizationParticleSystemTracker>());
    };
    SceneObject& blast = engine::CreateObject("Blast");
    blast.Add<Boom>();
    const auto smoke = track(blast.AddChild("Smoke"));
    for (int i = 0; i < 12; ++i) track(engine::CreateObject("Dust"));
    RunFrames();
    EXPECT_TRUE(smoke);
    // Ten of the twelve dust systems plus the smoke. The smoke was made first, so it would have
    // been the first to go if it counted.
    EXPECT_EQ(engine::FindAll<engine::ParticleSystem>().size(), 11U);
}

}  // namespace
