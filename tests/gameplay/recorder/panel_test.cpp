/*
 * Checks the recorder's panel: how long a recording its track holds, how it reacts to resizing,
 * hiding, configuration and dragging, and what its labels say. Most tests start the game at a
 * chosen size, record through the play button, and compare screen rectangles and times read from
 * Timeline() with the snapshots kept by Recorder(). A screen resized during a session keeps the
 * recording and squeezes the track if need be, whereas StartAt begins afresh with an empty one.
 * The last test needs no game and calls ClosestSnapshot directly.
 */
#include "content/recorder/recorder_looks.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/tutorial/tutorial_slideshow.h"
#include "game/shell/widgets/ui_view.h"
#include "gameplay/recorder/recorder_test.h"

namespace {

class RecorderPanelTest : public RecorderTest {
protected:
    static engine::Rect PanelRect() { return Timeline().Get<ui::Box>()->ScreenRect(); }
    static engine::Rect TrackWindowRect() { return engine::FindObject("Track Window")->Get<ui::Box>()->ScreenRect(); }
    // The two opposite corners are enough, because both rectangles are parallel to the axes.
    static bool IsWithin(const engine::Rect& rect, const engine::Rect& outer) {
        return outer.Contains(rect.Min) && outer.Contains(rect.Max);
    }
    static int SegmentCount() { return Timeline()._timeSegmentParent->ChildCount(); }
    // Inactive objects are not found, so a hidden interface gives false.
    static bool IsInterfaceShown() { return engine::Find<UIView>(); }
    static std::string_view CaptionOf(std::string_view button) {
        return engine::FindObject(button)->GetInChildren<ui::Label>()->Text();
    }

    // Ends the running game first, since the size in the options counts for the game that the next
    // Play() starts. A recording does not survive this; use Screen::SetSize or Resize to keep it.
    // The two frames let the layout settle before rectangles are read.
    void StartAt(int width, int height) {
        Quit();
        options.Game.Width = width;
        options.Game.Height = height;
        Play().Frames(2);
    }
};

TEST_F(RecorderPanelTest, RecordsSixtySnapshotsASecondUntilItIsCleared) {
    Settled("Wood Box");
    // With nothing recorded there is no time to move to, so the playhead stays at 0.
    ScrubTo(1.0f);
    EXPECT_EQ(Timeline().CurrentTime(), 0.0f);
    EXPECT_EQ(SegmentCount(), 0);

    PressPlay();
    // A new segment comes shortly before its second is reached: there is one at 0.8 s but already
    // a second one at 0.95 s. The ends must rise, as one recording runs through the whole list.
    for (const auto& [end, segments] : {std::pair{0.8f, 1}, {0.95f, 2}, {1.95f, 3}, {2.995f, 4}}) {
        ASSERT_TRUE(Play().WaitUntil([end] { return Timeline().EndTime() >= end; }, 2.0f));
        EXPECT_EQ(SegmentCount(), segments) << end;
    }
    EXPECT_EQ(Timeline()._endTimeText->Text(), "end: 3.00");
    // Three seconds at sixty a second are 180 steps, and the snapshot at time 0 makes 181. One
    // more or less is allowed for the frame on which the wait ends.
    EXPECT_NEAR(static_cast<float>(Recorder().Snapshots().size()), 181.0f, 1.0f);
    EXPECT_EQ(Recorder().Snapshots().front().Time(), 0.0f);

    ScrubTo(1.5f);
    EXPECT_EQ(Timeline()._currentTimeText->Text(), "1.50");
    EXPECT_EQ(Timeline().State(), TimelineState::Pause);

    Play().TapUi("Clear Recording Button");
    Play().Frames();
    EXPECT_EQ(Timeline().EndTime(), 0.0f);
    EXPECT_EQ(SegmentCount(), 0);
    EXPECT_TRUE(Recorder().Snapshots().empty());
}

TEST_F(RecorderPanelTest, AWiderScreenHoldsALongerRecording) {
    // The length does not follow from the width alone: at a height of 900, a width of 1000 holds
    // 3.38 s, while 900 and 700 hold 7.78 s and 8.66 s.
    for (const auto& [width, height, seconds] :
         {std::tuple{1600, 900, 9.14f}, {1024, 768, 5.14f}, {1000, 900, 3.38f}, {900, 900, 7.78f}, {700, 900, 8.66f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        StartAt(width, height);
        // Asks for a second more than fits, so it is the track that ends the recording.
        Record(seconds + 1.0f);
        EXPECT_NEAR(Timeline().EndTime(), seconds, 0.01f);
        EXPECT_EQ(Timeline().EndTime(), Timeline()._timelineSlider->MaxTime());
    }
}

TEST_F(RecorderPanelTest, AResizeKeepsARunningFullRecordingOnTheScreenAndEraseOrMoreRoomBringsThePanelHome) {
    StartAt(700, 900);
    // Measured at the size with which the loop below ends, for the comparison after the recording
    // is cleared.
    const engine::Rect emptyHome = PanelRect();
    StartAt(1600, 900);
    PressPlay();
    // More than the 9.14 s that this size holds, so the track is full while the state is still
    // Play.
    Play().Wait(10.0f);
    const float end = Timeline().EndTime();
    const std::size_t snapshots = Recorder().Snapshots().size();
    const engine::Rect fullHome = PanelRect();

    for (const auto& [width, height] : {std::pair{1024, 768}, {900, 900}, {700, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetSize(width, height);
        Play().Wait(0.5f);
        const engine::Rect screen{{}, engine::Screen::Size()};
        EXPECT_TRUE(IsWithin(PanelRect(), screen));
        EXPECT_EQ(Timeline().State(), TimelineState::Play);
        EXPECT_EQ(Timeline().CurrentTime(), end) << "the playhead stays at the end";
        EXPECT_EQ(Timeline().EndTime(), end);
        EXPECT_FALSE(Recorder().IsPlaybackActive());
        EXPECT_EQ(Recorder().Snapshots().size(), snapshots);

        // The panel must return to where it was at full width, whatever the narrow size did to it.
        engine::Screen::SetSize(1600, 900);
        Play().Frames(2);
        EXPECT_THAT(PanelRect().Min, IsNear(fullHome.Min, 0.5f));
        EXPECT_THAT(PanelRect().Max, IsNear(fullHome.Max, 0.5f));
        // Goes back to the narrow size, so the next turn changes from one narrow shape to another
        // and the last one leaves 700x900, where emptyHome was measured.
        engine::Screen::SetSize(width, height);
        Play().Frames(2);
    }
    Play().TapUi("Clear Recording Button");
    Play().Frames(2);
    EXPECT_THAT(PanelRect().Min, IsNear(emptyHome.Min, 0.5f));
    EXPECT_THAT(PanelRect().Max, IsNear(emptyHome.Max, 0.5f));
}

TEST_F(RecorderPanelTest, TheMiniPanelKeepsItsSizeBesideARecordingTooLongForTheScreen) {
    // The mini panel is measured while the interface is hidden. The rectangle is copied before the
    // interface is shown again, so each call leaves things as it found them.
    const auto miniPanelRect = [this] {
        Play().TapUi("Hide Interface Button");
        const engine::Rect rect = Timeline()._miniPanel->Get<ui::Box>()->ScreenRect();
        Play().TapUi("Show Interface Button");
        return rect;
    };
    StartAt(1024, 768);
    const engine::Rect atHome = miniPanelRect();
    StartAt(1600, 900);
    PressPlay();
    Play().Wait(10.0f);
    engine::Screen::SetSize(1024, 768);
    Play().Frames(2);
    // Makes sure that the case is the intended one: a recording that fitted would leave the track
    // at its full scale and prove nothing about the mini panel.
    ASSERT_LT(Timeline()._timelineSlider->_panel->Object().LocalScale().x, 1.0f)
        << "the track is drawn narrower to hold the recording";

    const engine::Rect beside = miniPanelRect();
    EXPECT_THAT(beside.Min, IsNear(atHome.Min, 0.5f));
    EXPECT_THAT(beside.Max, IsNear(atHome.Max, 0.5f));
}

TEST_F(RecorderPanelTest, ARecordingFromAWiderScreenKeepsThePanelsSizeAndStaysWholeOnItsTrackAfterAResize) {
    const auto sizeOf = [](std::string_view name) {
        return engine::FindObject(name)->Get<ui::Box>()->ScreenRect().Size();
    };
    const auto playheadRect = [] { return Timeline()._timelineSlider->Box().ScreenRect(); };
    // Reads the time while the finger is still down, so the result is what the drag itself has
    // set.
    const auto dragTo = [this](Vec2 pixel) {
        Play().DownUi(kScrubFinger, "Playhead");
        Play().MoveToPixel(kScrubFinger, pixel, 0.2f);
        const float time = Timeline().CurrentTime();
        Play().Up(kScrubFinger);
        return time;
    };
    const struct {
        std::pair<int, int> from;
        // Left running, as long as the track lets it, or longer.
        float seconds;
        std::pair<int, int> to;
    } cases[] = {
        {{3840, 1080}, 30.0f, {1000, 900}}, {{2400, 1080}, 15.0f, {1000, 900}}, {{2316, 904}, 17.0f, {2208, 1768}},
        {{1600, 900}, 10.0f, {1024, 768}},  {{1600, 900}, 10.0f, {700, 900}},   {{3840, 1080}, 5.0f, {1000, 900}},
    };
    for (const auto& [from, seconds, to] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} for {} s, then {}x{}", from.first, from.second, seconds, to.first, to.second));
        // Starts at the target size first, to learn what an empty panel looks like there and how
        // much its track holds. The later checks compare the resized panel with these values.
        StartAt(to.first, to.second);
        const Vec2 erase = sizeOf("Clear Recording Button");
        const Vec2 playhead = sizeOf("Playhead");
        // The gap between the window's corner and the playhead at time 0, which the squeezed track
        // has to keep.
        const Vec2 startMargin = playheadRect().Min - TrackWindowRect().Min;
        const float longest = Timeline()._timelineSlider->MaxTime();
        StartAt(from.first, from.second);
        PressPlay();
        Play().Wait(seconds);
        const float recorded = Timeline().EndTime();
        ASSERT_GT(recorded, longest) << "longer than the new shape's track holds";

        // The frame of the resize still records.
        Play().Resize(to.first, to.second);
        const float end = Timeline().EndTime();
        const std::size_t snapshots = Recorder().Snapshots().size();
        EXPECT_GE(end, recorded);
        // At most the one frame in which the resize happens may be added; after that the track is
        // too full to grow.
        EXPECT_LE(end, recorded + engine::kFrameSeconds);
        Play().Wait(0.5f);
        EXPECT_THAT(sizeOf("Clear Recording Button"), IsNear(erase, 0.5f));
        EXPECT_THAT(sizeOf("Playhead"), IsNear(playhead, 0.5f));
        const engine::Rect screen{{}, engine::Screen::Size()};
        EXPECT_TRUE(IsWithin(PanelRect(), screen));
        EXPECT_EQ(Timeline().State(), TimelineState::Play);
        EXPECT_EQ(Timeline().CurrentTime(), end) << "the playhead stays at the end";
        EXPECT_EQ(Timeline().EndTime(), end);
        EXPECT_EQ(Recorder().Snapshots().size(), snapshots);

        // The numbers keep their size, lie whole in the window and leave room between them.
        const engine::Rect window = TrackWindowRect();
        // Pixels per canvas unit, taken from the parent of the panel, so that a squeeze of the
        // track inside the panel does not enter into it. The design size of a number times this is
        // its expected size on screen.
        const float canvasScale = engine::Length(Timeline().Get<ui::Box>()->ParentBox()->LocalToScreen().Y);
        std::optional<engine::Rect> previous;
        for (const Ref<SceneObject>& marker : Timeline()._timeSegmentParent->Children()) {
            const SceneObject& number = *marker->FindChild("Number");
            // Numbers may be left out where there is no room; only those shown are measured, and
            // each is compared with the last one shown before it.
            if (!number.IsActive()) continue;
            const engine::Rect rect = number.Get<ui::Box>()->ScreenRect();
            EXPECT_THAT(rect.Size(), IsNear(content::RecorderLooks::kNumberSize * canvasScale, 0.5f));
            EXPECT_TRUE(IsWithin(rect, window)) << number.Get<ui::Label>()->Text();
            if (previous) {
                // Half a pixel of overlap is put down to rounding.
                EXPECT_GE(rect.Min.x, previous->Max.x - 0.5f) << number.Get<ui::Label>()->Text();
            }
            previous = rect;
        }
        ASSERT_TRUE(previous) << "some seconds are numbered";

        // A finger anywhere on the track takes the playhead under it, over the whole recording. The playhead lies whole
        // in the window at both ends, as far inside it at the start as on a fresh start.
        const float middle = window.Center().y;
        // One pixel inside the edge has to give exactly 0, and likewise exactly the end on the
        // other side, so the outermost parts of the track must clamp and not stop a little short.
        EXPECT_EQ(dragTo({window.Min.x + 1.0f, middle}), 0.0f);
        EXPECT_TRUE(IsWithin(playheadRect(), window)) << "at the start";
        EXPECT_THAT(playheadRect().Min - window.Min, IsNear(startMargin, 0.5f));
        EXPECT_EQ(dragTo({window.Max.x - 1.0f, middle}), end);
        EXPECT_TRUE(IsWithin(playheadRect(), window)) << "at the end";
        EXPECT_GT(dragTo(window.Center()), 0.0f);
        // Away from the ends the playhead's middle sits under the finger.
        EXPECT_NEAR(playheadRect().Center().x, window.Center().x, 0.5f);
        EXPECT_FALSE(Recorder().Snapshots().empty());

        Play().TapUi("Clear Recording Button");
        // Asks for more than fits again: once the long recording is erased, the track must stop at
        // the length measured on the fresh start.
        Record(longest + 1.0f);
        EXPECT_NEAR(Timeline().EndTime(), longest, 0.01f) << "an erased track is the new shape's own";
    }
}

TEST_F(RecorderPanelTest, APausedRecordingThatANarrowingLeavesNoRoomToGrowIsShownFull) {
    const auto status = [] { return engine::FindObject("Recorder Status")->Get<ui::Label>()->Text(); };
    // Ends that the narrowed track's width, worked out from them, does not hold exactly.
    for (const float seconds : {8.5f, 9.37f, 11.13f, 13.33f}) {
        SCOPED_TRACE(fmt::format("{} s", seconds));
        StartAt(3840, 1080);
        Record(seconds);
        EXPECT_FALSE(status().starts_with("Full"));
        Play().Resize(1000, 900);
        Play().Frames();
        EXPECT_TRUE(status().starts_with("Full")) << status();
    }
}

TEST_F(RecorderPanelTest, KeepsClearOfTheTutorialsTelevisionUntilItIsClosed) {
    // Has to be set before StartAt, which starts the game that reads it.
    options.Tutorial = true;
    for (const auto& [width, height] : {std::pair{900, 900}, {700, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        StartAt(width, height);
        const Ref<TutorialSlideshow> tv = engine::Find<TutorialSlideshow>();
        ASSERT_TRUE(tv);
        const engine::Rect set = tv->Object().FindChild("Set")->Get<engine::SpriteRenderer>()->Bounds();
        // The television stands in the room and has world bounds, while the panel is measured in
        // pixels, so both corners are converted before the two are compared.
        const engine::Rect setOnScreen{Play().PixelOf(set.Min), Play().PixelOf(set.Max)};
        EXPECT_FALSE(PanelRect().Overlaps(setOnScreen));

        // Copied before the television closes, because closing it lets the panel grow wider.
        const float besideTheTelevision = PanelRect().Size().x;
        tv->Close();
        Play().Frames(2);
        EXPECT_GT(PanelRect().Size().x, besideTheTelevision) << "a row of its own";
    }
}

TEST_F(RecorderPanelTest, TheRulerNumbersOnlyTheSecondsThatTheTrackShowsWhole) {
    const auto expectWholeNumbers = [] {
        const engine::Rect window = TrackWindowRect();
        for (const Ref<SceneObject>& marker : Timeline()._timeSegmentParent->Children()) {
            const SceneObject& number = *marker->FindChild("Number");
            const engine::Rect rect = number.Get<ui::Box>()->ScreenRect();
            // Works in both directions: a number that fits whole must be shown, and one that is
            // cut must be hidden. Hidden numbers therefore need a valid rectangle too.
            EXPECT_EQ(number.IsActive(), IsWithin(rect, window)) << number.Get<ui::Label>()->Text();
        }
    };
    // The track's end at 3.38 s cuts the number 4 in half.
    StartAt(1000, 900);
    Record(4.0f);
    expectWholeNumbers();

    // A recording of 7.3 s on a track drawn narrower for it cuts the number 8.
    StartAt(1600, 900);
    Record(7.3f);
    // This size holds 5.14 s by itself, so 7.3 s forces the squeeze. The screen is resized in the
    // running game because StartAt would lose the recording.
    engine::Screen::SetSize(1024, 768);
    Play().Frames(2);
    expectWholeNumbers();
    Play().TapUi("Clear Recording Button");
    // Clearing takes the squeeze away, and the numbers must be worked out again for the track's
    // usual scale.
    Record(3.0f);
    expectWholeNumbers();
}

TEST_F(RecorderPanelTest, ThePlayButtonSaysWhatAPressDoesOnceTheTrackIsFull) {
    StartAt(1000, 900);
    PressPlay();
    // Longer than the 3.38 s that fit. Reaching the end does not pause the recorder, so the first
    // press still pauses and only then does the caption change.
    Play().Wait(4.0f);
    EXPECT_EQ(Timeline().State(), TimelineState::Play);
    EXPECT_EQ(CaptionOf("Play Button"), "Pause");
    PressPlay();
    Play().Frames();
    EXPECT_EQ(Timeline().State(), TimelineState::Pause);
    EXPECT_EQ(CaptionOf("Play Button"), "Record");
}

TEST_F(RecorderPanelTest, PlaysOnWhileTheInterfaceIsHidden) {
    Record(3.0f);
    ScrubTo(0.0f);
    PressPlay();
    Play().TapUi("Hide Interface Button");
    // Read after the tap, which may take some time itself. With 3 s recorded, the second that
    // follows stays well short of the end.
    const float hiddenAt = Timeline().CurrentTime();
    Play().Wait(1.0f);
    EXPECT_NEAR(Timeline().CurrentTime(), hiddenAt + 1.0f, 0.02f);
    EXPECT_FALSE(IsInterfaceShown());
    // FindUi fails for what a player cannot see, although the timeline goes on running.
    EXPECT_THROW(Play().FindUi("Playhead"), playtest::CommandError);
    Play().TapUi("Mini Play Button");
    EXPECT_EQ(Timeline().State(), TimelineState::Pause);

    Play().TapUi("Show Interface Button");
    EXPECT_TRUE(IsInterfaceShown());
    EXPECT_NO_THROW(Play().FindUi("Playhead"));
}

TEST_F(RecorderPanelTest, TheConfigurationRemovesThePanelButNotTheRecordingOrTheInterface) {
    const auto configure = [this](bool isEnabled) {
        LiveConfig().IsAnimationRecorderEnabled = isEnabled;
        // The flag alone is not enough for the test: listeners are told of the change by this
        // event.
        GlobalConfigController::Instance()->Updated.Raise();
        Play().Frames(2);
    };
    Record(1.0f);
    // Hidden on purpose: with the panel goes the way to show the interface again, so removing the
    // panel must bring it back.
    Play().TapUi("Hide Interface Button");
    configure(false);
    // Inactive ones are included, so a panel that was only switched off would fail.
    EXPECT_FALSE(engine::Find<RecorderTimeline>(Inactive::Include));
    EXPECT_TRUE(IsInterfaceShown());
    // The snapshots belong to the recorder and not to the panel, so they outlive it.
    EXPECT_FALSE(Recorder().Snapshots().empty());
    configure(true);
    EXPECT_NO_THROW(Play().FindUi("Play Button"));
}

TEST_F(RecorderPanelTest, StartsClearOfTheCarouselAndCannotBeDraggedOffTheScreen) {
    for (const auto& [width, height] : {std::pair{1024, 576}, {1024, 768}, {1280, 800}, {2400, 1080}}) {
        SCOPED_TRACE(height);
        Quit();
        options.Game.Width = width;
        options.Game.Height = height;
        Play().Frames(2);
        EXPECT_FALSE(PanelRect().Overlaps(engine::FindObject("Event Carousel")->Get<ui::Box>()->ScreenRect()));

        Play().DownUi(0, "Recorder Handle");
        // Pulls towards the very corner, far past where the panel may go, so what is measured is
        // the limit.
        Play().MoveToPixel(0, {1.0f, 1.0f}, 0.2f);
        // 16 units on a screen 900 high, scaled by height alone: 10.24 pixels at 576 and 19.2 at
        // 1080.
        const float margin = 16.0f * static_cast<float>(height) / 900.0f;
        EXPECT_THAT(PanelRect().Min, IsNear(Vec2(margin), 1.0f));
    }
}

TEST(Snapshots, TheClosestOneIsTheEarlierOnATie) {
    const std::vector<AnimationRecorderSnapshot> snapshots{{0.0f, 0}, {1.0f, 0}, {2.0f, 0}};
    // 0.5 is equally far from 0 and 1 and takes index 0, while 0.6 is nearer to 1. Times outside
    // the recording go to its first or last snapshot: -1 to index 0 and 9 to index 2.
    for (const auto& [time, index] : {std::pair{-1.0f, 0U}, {0.5f, 0U}, {0.6f, 1U}, {1.0f, 1U}, {9.0f, 2U}}) {
        EXPECT_EQ(ClosestSnapshot(snapshots, time), index) << time;
    }
}

}  // namespace
