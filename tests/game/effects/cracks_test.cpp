/*
 * Checks how background cracks restore their stage from the preferences, grow with damage and
 * vanish when the configuration turns them off. A test stores its preferences before it starts the
 * cracks, because the stage is restored on start. The config object is a member, so it exists
 * before any room does.
 */
#include "content/effects/blast_marks.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/cracks/background_crack_controller.h"
#include "game/shell/config/global_config_controller.h"
#include "platform/preferences.h"
#include "support/scene_test.h"

namespace {

using Cracks = BackgroundCrackController;

class CracksTest : public SceneTest {
protected:
    CracksTest() { content::DefineBlastMarks(); }

    static void Store(int state, int active, int version) {
        platform::Preferences().SetInt(Cracks::StatePrefsKey, state);
        platform::Preferences().SetInt(Cracks::ActivePrefsKey, active);
        platform::Preferences().SetInt(Cracks::StateVersionKey, version);
    }

    Cracks& Start() {
        SceneObject& room = engine::CreateObject("Room");
        // Stays inactive while it is filled, so that the cracks begin only once the room is
        // complete.
        room.SetActive(false);
        content::AddCracks(room);
        room.SetActive(true);
        RunFrames();
        return *room.GetInChildren<Cracks>();
    }

    GlobalConfigController& config = engine::CreateObject("Config").Add<GlobalConfigController>();
};

TEST_F(CracksTest, TheStoredStageIsReadInBothFormsAndKeptInRange) {
    struct Case {
        int state, active, version, shown;
    };
    // Version 1 holds the stage itself; version 0 with the active flag holds one less, so 2 shows
    // as 3 and -3 as 1. The largest int must show as 4, although adding one to it directly would
    // overflow.
    constexpr int kHuge = std::numeric_limits<int>::max();
    for (const Case c :
         {Case{2, 1, 1, 2}, {2, 1, 0, 3}, {9, 1, 1, 4}, {-3, 0, 1, 0}, {-3, 1, 0, 1}, {kHuge, 1, 0, 4}}) {
        Store(c.state, c.active, c.version);
        Cracks& cracks = Start();
        EXPECT_EQ(cracks.CurrentState(), c.shown) << c.state << " " << c.version;
        EXPECT_EQ(cracks.Get<engine::SpriteRenderer>()->IsEnabled(), c.shown > 0);
        engine::DestroyNow(cracks.Object().Root());
    }
}

TEST_F(CracksTest, DamageAddsUpThroughACooldownAndAdvancesOneStageAtATime) {
    engine::CreateObject("Camera").Add<engine::Camera>();
    Cracks& cracks = Start();
    cracks._stages[1].cooldownSeconds = 0.0f;
    cracks.AddDamage(1e6f);
    EXPECT_EQ(cracks.CurrentState(), 0);

    // The million dealt during the cooldown was kept, so a single point is enough once the time
    // has passed.
    RunSeconds(cracks._stages[0].cooldownSeconds);
    cracks.AddDamage(1.0f);
    EXPECT_EQ(cracks.CurrentState(), 1);
    // Two columns and two rows of tiles have their centres in view.
    EXPECT_EQ(cracks.Object().ChildCount(), 4);
    RunFrames();
    cracks.AddDamage(1.0f);
    EXPECT_EQ(cracks.CurrentState(), 1);

    cracks._stages[2].cooldownSeconds = 0.0f;
    cracks.AddDamage(1e6f);
    // Even with the cooldown at zero, a second huge hit in the same frame does not advance a
    // further stage.
    cracks.AddDamage(1e6f);
    EXPECT_EQ(cracks.CurrentState(), 2);
    // Stage 0 shows no sprite, so stage 2 uses the entry at index 1.
    EXPECT_EQ(cracks.Get<engine::SpriteRenderer>()->Sprite, cracks._stages[1].sprite);
}

TEST_F(CracksTest, SwitchingThemOffMendsTheWallForGood) {
    Store(3, 1, 1);
    Cracks& cracks = Start();
    config.Data().IsBackgroundCrackEnabled = false;
    RunFrames();
    cracks.AddDamage(1e6f);
    EXPECT_FALSE(cracks.Get<engine::SpriteRenderer>()->IsEnabled());
    EXPECT_EQ(platform::Preferences().GetInt(Cracks::StatePrefsKey), 0);
    EXPECT_EQ(platform::Preferences().GetInt(Cracks::ActivePrefsKey), 0);
}

}  // namespace
