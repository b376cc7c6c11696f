/*
 * Gives the recorder tests their controls: it presses the panel's buttons, drags the playhead, and
 * measures how well a figure holds together. Record and PlayToEnd are built on PressPlay, which
 * toggles, so a test has to know whether the recorder is running before it calls them. ScrubTo
 * uses a finger of its own and leaves the others free for items.
 */
#pragma once

#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "gameplay/interaction/interaction_test.h"
#include "support/game/figure.h"

// The real game, with the recorder worked through its panel.
class RecorderTest : public InteractionTest {
protected:
    // Long enough for playback to have eased everything into place.
    static constexpr float kEaseSeconds = 1.0f;
    static constexpr int kScrubFinger = 5;

    static AnimationRecorderController& Recorder() { return *AnimationRecorderController::Instance(); }
    // Looked up at each call and dereferenced without a check, so the panel has to be in the
    // scene.
    static RecorderTimeline& Timeline() { return *engine::Find<RecorderTimeline>(); }
    static engine::RigidBody& BodyOf(const SceneObject& item) { return *item.Get<engine::RigidBody>(); }

    void PressPlay() { Play().TapUi("Play Button"); }

    void Record(float seconds) {
        PressPlay();
        Play().Wait(seconds);
        PressPlay();
    }

    // Holds the finger on that time's mark until playback has eased everything into place.
    void ScrubTo(float time) {
        const TimelineSlider& playhead = *Timeline()._timelineSlider;
        // Time is laid out evenly from _minX: 2 s lies two times kUnitsPerSecond to its right.
        const Vec2 mark{playhead._minX + time * TimelineSlider::kUnitsPerSecond, 0.0f};
        Play().DownUi(kScrubFinger, "Playhead");
        for (float spent = 0.0f; spent < kEaseSeconds; spent += engine::kFrameSeconds) {
            // The pixel is worked out anew for each move, so the finger stays on the mark even if
            // the panel shifts under it.
            Play().MoveToPixel(kScrubFinger, playhead._panel->LocalToScreen().Point(mark));
        }
        Play().Up(kScrubFinger);
    }

    void PlayToEnd() {
        PressPlay();
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Play().WaitUntil([] { return !Recorder().IsPlaybackActive(); }, Timeline().EndTime() + 1.0f));
    }

    // How far the worst of its hinges has come apart.
    static float WidestGap(const Figure& figure) {
        float widest = 0.0f;
        for (const auto& hinge : figure.Root->GetAllInChildren<engine::HingeJoint>()) {
            // Both anchors are compared in world space. A figure without hinges gives 0.
            const Vec2 farEnd = hinge->ConnectedBody()->Object().TransformPoint(hinge->ConnectedAnchor());
            widest = std::max(widest, engine::Distance(hinge->Object().TransformPoint(hinge->Anchor()), farEnd));
        }
        return widest;
    }

    void Freeze(const SceneObject& block) {
        Play().PickTool(ToolModeType::Freeze);
        Play().Tap(block.Position());
        // Goes back to the Move tool, so that the next touch drags again.
        Play().PickTool(ToolModeType::Move);
        Play().Wait(0.6f);
    }

    // Two blocks, thawed into one body.
    std::pair<Ref<SceneObject>, Ref<SceneObject>> LooseFigure() {
        SceneObject& left = Play().Spawn("Steel", {0.5f, kOnFloor});
        SceneObject& right = Play().Spawn("Steel", {1.5f, kOnFloor});
        Play().Wait(0.6f);
        Freeze(left);
        return {left, right};
    }

    Figure StandingWorker(float x = 0.0f) {
        const Figure worker{Play().Spawn("Worker", {x, -2.8f})};
        // Lets the worker fade in and come to rest on its feet.
        Play().Wait(1.5f);
        return worker;
    }
};
