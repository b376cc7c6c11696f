#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "gameplay/services/services_test.h"

namespace {

// A finger this far inside a control's corner still lands on it.
constexpr float kCornerInset = 3.0f;

class ScreenLayoutTest : public ServicesTest {
protected:
    void StartWithBanner(int width, int height) {
        options.Game.Width = width;
        options.Game.Height = height;
        ServeAds({"banner"}, R"({"BannersEnabled": true})");
        ASSERT_TRUE(Await(FirebaseRemoteConfigManager::IsInitialized));
        ASSERT_TRUE(Await([] { return IsShown("Banner Ad"); }));
        Play().Frames(2);
    }

    // Faded out to nothing, as a closed panel or a quick button with nothing to act on.
    static bool IsFadedOut(const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent())
            if (const Ref<ui::CanvasGroup> group = at->Get<ui::CanvasGroup>(); group && group->Alpha == 0.0f)
                return true;
        return false;
    }

    // Every button that shows, and every list in place of the buttons in it, since a list shows only part of them.
    static std::vector<Ref<SceneObject>> Controls() {
        std::vector<Ref<SceneObject>> controls;
        for (const Ref<ui::ScrollView>& list : engine::FindAll<ui::ScrollView>())
            controls.emplace_back(list->Viewport->Object());
        for (const Ref<ui::Button>& button : engine::FindAll<ui::Button>())
            if (!button->GetInParent<ui::ScrollView>()) controls.emplace_back(button->Object());
        std::erase_if(controls, [](const Ref<SceneObject>& control) { return IsFadedOut(*control); });
        return controls;
    }

    // A finger lands on it at its middle and inside each of its corners.
    static bool IsWhole(const SceneObject& control) {
        const engine::Rect rect = control.Get<ui::Box>()->ScreenRect();
        const engine::Rect inside{rect.Min + Vec2(kCornerInset), rect.Max - Vec2(kCornerInset)};
        for (const Vec2& point : {inside.Center(), inside.Min, inside.Max, Vec2(inside.Min.x, inside.Max.y),
                                  Vec2(inside.Max.x, inside.Min.y)}) {
            const Ref<SceneObject> hit = ui::HitTest(point);
            if (!hit || !hit->IsWithin(control)) return false;
        }
        return true;
    }
};

TEST_F(ScreenLayoutTest, EveryControlIsWholeOnScreenAndClearOfTheBannerAtEveryShape) {
    for (const auto& [width, height] :
         {std::pair{1600, 900}, {1024, 576}, {1024, 768}, {900, 900}, {700, 900}, {400, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Quit();
        StartWithBanner(width, height);
        const engine::Rect screen{{}, engine::Screen::Size()};
        const engine::Rect banner = engine::FindObject("Banner Ad")->Get<ui::Box>()->ScreenRect();
        for (const Ref<SceneObject>& control : Controls()) {
            const engine::Rect rect = control->Get<ui::Box>()->ScreenRect();
            EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max)) << control->Name;
            EXPECT_TRUE(IsWhole(*control)) << control->Name;
            EXPECT_FALSE(banner.Overlaps(rect)) << control->Name;
        }
    }
}

TEST_F(ScreenLayoutTest, TheRecorderWithAFullRecordingOrItsMiniPanelIsWholeAndCoversNoOtherControl) {
    const auto recordUntilFull = [this] {
        const RecorderTimeline& timeline = *engine::Find<RecorderTimeline>();
        Play().TapUi("Play Button");
        ASSERT_TRUE(Play().WaitUntil([&] { return timeline.EndTime() >= timeline._timelineSlider->MaxTime(); }, 10.0f));
    };
    const auto expectClear = [] {
        const RecorderTimeline& timeline = *engine::Find<RecorderTimeline>();
        const SceneObject& panel = timeline._mainPanel->IsActive() ? *timeline._mainPanel : *timeline._miniPanel;
        const engine::Rect rect = panel.Get<ui::Box>()->ScreenRect();
        const engine::Rect screen{{}, engine::Screen::Size()};
        EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max)) << panel.Name;
        EXPECT_FALSE(engine::FindObject("Banner Ad")->Get<ui::Box>()->ScreenRect().Overlaps(rect)) << panel.Name;
        for (const Ref<SceneObject>& control : Controls()) {
            EXPECT_TRUE(IsWhole(*control)) << control->Name;
            if (!control->IsWithin(timeline.Object())) {
                EXPECT_FALSE(control->Get<ui::Box>()->ScreenRect().Overlaps(rect)) << control->Name;
            }
        }
    };
    // With the tool list open, and with the interface hidden.
    const auto expectClearAtEachTurn = [&] {
        expectClear();
        Play().TapUi("Tool Button");
        expectClear();
        Play().TapUi("Tool Button");
        Play().TapUi("Hide Interface Button");
        expectClear();
        Play().TapUi("Show Interface Button");
    };
    const std::pair<int, int> shapes[] = {{1600, 900}, {1024, 576}, {1024, 768}, {900, 900}, {700, 900}, {400, 900}};

    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(fmt::format("started at {}x{}", width, height));
        Quit();
        StartWithBanner(width, height);
        recordUntilFull();
        expectClearAtEachTurn();
    }
    Quit();
    StartWithBanner(1600, 900);
    recordUntilFull();
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(fmt::format("resized to {}x{}", width, height));
        engine::Screen::SetSize(width, height);
        Play().Frames(2);
        expectClearAtEachTurn();
        engine::Screen::SetSize(1600, 900);
        Play().Frames(2);
    }
}

}  // namespace
