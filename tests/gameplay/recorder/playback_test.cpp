/*
 * Works the recorder panel in the running game and checks that a recorded scene can be rewound,
 * replayed and handed back to live physics. The usual path is a first PressPlay that starts
 * recording, a second that stops it, ScrubTo to visit a recorded time, and PlayToEnd to let
 * playback run out, after which the bodies must be dynamic again. Order decides what is visible:
 * an item present before the first press exists at time 0, while one spawned later is inactive
 * whenever the playhead stands before its arrival. The vehicle and bomb tests use this to hide
 * something that is driven, reloading or burning and bring it back.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/vehicles/tank_entity.h"
#include "game/shell/config/global_config_controller.h"
#include "game/weapons/bombs/bomb.h"
#include "gameplay/recorder/recorder_test.h"
#include "playtest/monkey.h"

namespace {

class PlaybackTest : public RecorderTest {};

TEST_F(PlaybackTest, RewindsAFallAndAThrowAlongTheirPathsAndGoesLiveAtTheEnd) {
    const Figure worker = StandingWorker(-1.0f);
    const Ref<SceneObject> box = Play().Spawn("Wood Box", {3.0f, 2.0f});
    // One sample of the live run: the playhead time with both positions read at that same time, so
    // that a later scrub to it can be compared directly.
    struct Moment {
        float time;
        Vec2 box;
        Vec2 worker;
    };
    std::vector<Moment> moments;
    // Samples first and waits afterwards, so a call covers three moments 0.2 s apart. Two calls
    // fill indices 0 to 2 with the fall and 3 to 5 with the throw.
    const auto watch = [&] {
        for (int i = 0; i < 3; ++i) {
            moments.push_back({Timeline().CurrentTime(), box->Position(), worker.Position()});
            Play().Wait(0.2f);
        }
    };
    PressPlay();
    watch();
    // The finger lets go as soon as the drag ends, so the second watch records the worker's flight
    // rather than its being held.
    Play().Down(0, worker.Position());
    Play().Move(0, {-2.0f, 0.0f}, 0.4f);
    Play().Up(0);
    watch();
    PressPlay();
    // Both must really have travelled while recording. Otherwise a replay that moves nothing would
    // pass the comparisons below.
    ASSERT_GT(engine::Distance(moments.front().box, moments.back().box), 3.0f);
    ASSERT_GT(engine::Distance(moments[0].worker, moments[3].worker), 2.0f);

    // Newest first, so the playhead walks backwards through the throw and then through the fall.
    std::ranges::reverse(moments);
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.time);
        ScrubTo(moment.time);
        // Within two frames of their flight.
        EXPECT_THAT(box->Position(), IsNear(moment.box, 0.4f));
        EXPECT_THAT(worker.Position(), IsNear(moment.worker, 0.25f));
        EXPECT_LT(WidestGap(worker), 0.05f);
    }

    // Once playback has run out, the recorder is recording again and the box is under physics. The
    // worker may land badly from its flight, so it gets up to 8 s to find its feet.
    PlayToEnd();
    EXPECT_TRUE(Recorder().IsRecordingActive());
    EXPECT_TRUE(BodyOf(*box).IsDynamic());
    EXPECT_TRUE(Play().WaitUntil([&] { return worker.IsStanding(); }, 8.0f));
    EXPECT_TRUE(worker.IsWhole());
}

TEST_F(PlaybackTest, LimbsStayAttachedToAScaledOrMirroredCharacter) {
    const Figure worker{Play().Spawn("Worker", {0.0f, -1.0f})};
    // The negative x mirrors the character and 1.4 enlarges it. WidestGap takes the hinge anchors
    // through the objects' transforms, so the scale is part of what it measures.
    worker.Root->SetLocalScale({-1.4f, 1.4f});
    worker.Toss({2.0f, 3.0f}, 200.0f);
    Record(1.5f);
    ScrubTo(0.5f);
    EXPECT_LT(WidestGap(worker), 0.05f);
}

TEST_F(PlaybackTest, LaterItemsVanishAndComeBackLiveHoweverPlaybackEnds) {
    // Each way to leave playback, paired with the name that marks its failures. The loop below
    // runs the same scene once for each of them.
    const std::pair<const char*, std::function<void()>> kEndings[] = {
        {"played", [this] { PlayToEnd(); }},
        {"dragged in one frame", [this] { ScrubTo(Timeline().EndTime() + 0.5f); }},
        {"cleared", [this] { Play().TapUi("Clear Recording Button"); }},
        {"switched off",
         [] {
             // The flag changes before Updated is raised, so a listener that reads the config in
             // its handler already sees the recorder switched off.
             LiveConfig().IsAnimationRecorderEnabled = false;
             GlobalConfigController::Instance()->Updated.Raise();
         }},
    };
    for (const auto& [name, end] : kEndings) {
        SCOPED_TRACE(name);
        Quit();
        // Settles before recording starts and so belongs to time 0. The box and worker below
        // arrive after at least 0.5 s, which makes 0.2 s a time when only this one exists.
        const Ref<SceneObject> early = Settled("Wood Box", -2.0f);
        PressPlay();
        Play().Wait(0.5f);
        const Ref<SceneObject> late = Settled("Wood Box", 2.0f);
        const Figure worker = StandingWorker();

        // There is no second PressPlay here: dragging the playhead is enough to leave a running
        // recording.
        ScrubTo(0.2f);
        EXPECT_TRUE(early->IsActive());
        EXPECT_FALSE(late->IsActive() || worker.Root->IsActive());
        ScrubTo(Timeline().EndTime() - 0.2f);
        EXPECT_TRUE(late->IsActive() && worker.Root->IsActive());
        // Goes back before the later items, so that they are hidden when the ending comes and it
        // is the ending that has to bring them back.
        ScrubTo(0.2f);

        end();
        Play().Wait(1.0f);
        EXPECT_FALSE(Recorder().IsPlaybackActive());
        // Being visible is not enough: an item left without dynamic physics would hang in the air,
        // and a worker without its balance would collapse.
        EXPECT_TRUE(late->IsActive() && BodyOf(*late).IsDynamic());
        EXPECT_TRUE(worker.Root->IsActive() && worker.IsWhole() && worker.IsUpright());
        EXPECT_TRUE(worker.Balance("Body")->IsEnabled());
    }
}

TEST_F(PlaybackTest, WhatIsPlacedDuringPlaybackBelongsAfterThatTimeAndFallsAtTheEnd) {
    Record(2.0f);
    // The playhead now rests at 1.0 s, which becomes the arrival time of what is spawned next. At
    // 0.9 s the box must therefore be gone.
    ScrubTo(1.0f);
    const Ref<SceneObject> box = Play().Spawn("Wood Box", {2.0f, 0.0f});
    const Figure worker{Play().Spawn("Worker", {-1.0f, -2.0f})};
    ScrubTo(0.9f);
    EXPECT_FALSE(box->IsActive());

    PlayToEnd();
    Play().Wait(3.0f);
    // The box was placed at y 0, in the air, and can only reach the floor if physics takes it over
    // at the end.
    EXPECT_NEAR(box->Position().y, kOnFloor, 0.1f);
    EXPECT_TRUE(worker.IsStanding());
    for (const char* limb : kLimbNames) EXPECT_TRUE(worker.Balance(limb)->IsEnabled()) << limb;
}

TEST_F(PlaybackTest, ACharacterThatDiesDuringPlaybackDoesNotGetItsBalanceBack) {
    const Figure worker = StandingWorker();
    Record(1.0f);
    ScrubTo(0.5f);
    // Takes the head off at 0.5 s, while the figure is under the control of playback. Handing it
    // back at the end must not switch on a balance that a dead character has lost.
    engine::DestroyComponent(worker.Controller()->headJoint);
    PlayToEnd();
    Play().Wait(0.5f);
    EXPECT_FALSE(worker.Balance("Body")->IsEnabled());
}

TEST_F(PlaybackTest, GoesOnWhenItemsAreDeletedAndTheRoomIsCleared) {
    const Figure worker = StandingWorker(-1.0f);
    const Ref<SceneObject> box = Settled("Wood Box", 2.0f);
    Record(2.0f);
    // Resumes recording after the first 2 s, so the next box arrives later than that and is
    // inactive at time 0.
    PressPlay();
    const Ref<SceneObject> hidden = Settled("Wood Box", 4.0f);
    ScrubTo(0.0f);
    // From here on playback is running, and the deletions below take items away in the middle of
    // it.
    PressPlay();

    Play().PickTool(ToolModeType::Delete);
    Play().Tap(box->Position());
    // Destroys a single limb and not the whole worker, so playback has to go on with a figure that
    // has lost one of its parts.
    engine::Destroy(worker.Limb("Body")->Object());
    Play().Wait(0.3f);
    EXPECT_FALSE(box);
    // The box must still exist but be hidden when the room is cleared. The last check then shows
    // that clearing removes inactive items too, and that they do not return when recording starts
    // again.
    ASSERT_FALSE(hidden->IsActive());
    Play().TapUi("Clear Button");
    Play().Frames(2);
    EXPECT_TRUE(Recorder().IsPlaybackActive());
    EXPECT_TRUE(Play().WaitUntil([] { return Recorder().IsRecordingActive(); }, 5.0f));
    EXPECT_FALSE(hidden || worker.Root);
}

TEST_F(PlaybackTest, AWeldedFigureKeepsItsShapeWhileItIsReplayed) {
    const auto [left, right] = LooseFigure();
    PressPlay();
    Lift(*left, {2.0f, 1.0f});
    Play().Up(0);
    // Only the left block was pulled. The right one starts on the floor, so its rise shows that
    // the two move as one body.
    ASSERT_GT(right->Position().y, -1.0f);
    ScrubTo(0.0f);
    EXPECT_NEAR(right->Position().y, kOnFloor, 0.55f);

    PressPlay();
    // The blocks were spawned at x 0.5 and 1.5, so their centres belong 1.0 apart. The worst error
    // is taken over the frames of the replay, since a bend between two recorded poses would not
    // show at the end: a distance of 1.03 in one frame gives 0.03 and fails.
    float worst = 0.0f;
    while (Recorder().IsPlaybackActive()) {
        worst = std::max(worst, std::abs(engine::Distance(left->Position(), right->Position()) - 1.0f));
        Play().Frames();
    }
    EXPECT_LT(worst, 0.02f);
}

TEST_F(PlaybackTest, BlocksThatWereFrozenElsewhereLeaveTheGridToBeReplayed) {
    const auto [left, right] = LooseFigure();
    const Vec2 start = right->Position();
    PressPlay();
    Lift(*left, {2.5f, -3.3f});
    Play().Up(0);
    Play().Wait(1.0f);
    // Fixes the blocks at their new place, about two units to the right, while the recording still
    // runs. The replay has to begin with them loose at the old place although they are frozen now.
    Freeze(*left);
    const Vec2 end = right->Position();
    ASSERT_TRUE(BodyOf(*right).IsFrozen() && end.x > start.x + 1.0f);

    ScrubTo(0.0f);
    EXPECT_THAT(right->Position(), IsNear(start, 0.05f));
    PlayToEnd();
    Play().Wait(0.5f);
    // Much tighter than the tolerance for the start: at the end the block has to be back exactly
    // where it was frozen.
    EXPECT_THAT(right->Position(), IsNear(end, 0.01f));
}

TEST_F(PlaybackTest, AWarIsRewoundAndGoesOnAfterwards) {
    const Figure left = StandingWorker(-6.0f);
    const Figure right = StandingWorker(6.0f);
    const Vec2 start = left.Position();
    PressPlay();
    Play().TapUi("War Button");
    Play().Wait(1.0f);
    // The left worker has to have advanced on its opponent, or there would be nothing to rewind.
    ASSERT_GT(left.Position().x, start.x + 1.0f);

    ScrubTo(0.0f);
    // Holds the playhead at the start for two seconds. The war is still on, and a worker that went
    // on walking by itself would leave its recorded place.
    Play().Wait(2.0f);
    EXPECT_THAT(left.Position(), IsNear(start, 0.1f));
    EXPECT_LT(WidestGap(left), 0.05f);
    PlayToEnd();
    // Wounds on either side show that the fight was taken up again after playback.
    EXPECT_TRUE(Play().WaitUntil([&] { return left.Wounds() + right.Wounds() > 0.0f; }, 15.0f));
}

TEST_F(PlaybackTest, RandomPlayLeavesNothingHiddenOrSuspended) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Quit();
        // Set after Quit and before the next use of Play, so that the new game starts with it. The
        // seed is also the trace, which lets a failing run be repeated.
        options.Game.Seed = seed;
        Record(20.0f);
        ScrubTo(0.0f);
        playtest::Monkey(Play()).Play(30.0f);
        // Drops the recording at whatever point the random input has left it, possibly with items
        // hidden or held by playback. After a few frames, each item still in the room must be
        // active and its bodies dynamic.
        Timeline().Clear();
        Play().Frames(3);

        for (const Ref<BaseItemView>& item : ItemController::Instance()->Views()) {
            EXPECT_TRUE(item->Object().IsActive()) << item->Name();
            for (const auto& body : item->GetAllInChildren<engine::RigidBody>()) {
                EXPECT_TRUE(body->IsDynamic()) << body->Name() << " of " << item->Name();
            }
        }
    }
}

TEST_F(PlaybackTest, AVehicleIsReplayedWithItsWheelsAndPanels) {
    const Ref<SceneObject> buggy = Play().Spawn("Buggy", {0.0f, 1.0f});
    const auto parts = buggy->GetAllInChildren<Game::Core::PhysicalEntity2D>();
    // Local positions do not change while the vehicle falls and turns as a whole, so any shift
    // from these values means that a part has come away from it.
    std::vector<Vec2> places;
    for (const auto& part : parts) places.push_back(part->Object().LocalPosition());
    // The spin makes the replay turn the vehicle as well as move it, which is where parts that do
    // not follow their parent would drift.
    BodyOf(*buggy).SetAngularVelocity(30.0f);
    Record(2.0f);
    ScrubTo(0.0f);
    EXPECT_GT(buggy->Position().y, 0.5f);

    PressPlay();
    while (Timeline().CurrentTime() < 0.5f) {
        for (std::size_t i = 1; i < parts.size(); ++i) {
            ASSERT_THAT(parts[i]->Object().LocalPosition(), IsNear(places[i], 0.1f)) << parts[i]->Name();
        }
        Play().Frames();
    }
}

TEST_F(PlaybackTest, ATankHiddenWhileItReloadsFiresOnceItIsBack) {
    PressPlay();
    Play().Wait(0.5f);
    const Ref<SceneObject> tank = Play().Spawn("Tank", {0.0f, -2.4f});
    Play().Wait(1.0f);
    // Gets into the tank, fires and reports whether a shell is there. The answer is read before
    // leaving, and it only means something if no earlier shell is left, which is asserted before
    // the second call. Leaving frees the tank so that the next tap gets in again.
    const auto getInAndFire = [&] {
        Play().PickTool(ToolModeType::Activate);
        Play().Tap(tank->Position());
        Play().Frames(2);
        Play().TapUi("Fire Button");
        const bool hasFired = engine::Find<Bomb>() != nullptr;
        Play().TapUi("Leave Button");
        return hasFired;
    };
    ASSERT_TRUE(getInAndFire());

    PressPlay();
    // The tank came 0.5 s after the start, so this hides it right after its shot, with the reload
    // still running.
    ScrubTo(0.0f);
    ASSERT_FALSE(tank->IsActive());
    ScrubTo(Timeline().EndTime() + 0.5f);
    ASSERT_TRUE(tank->IsActive());
    // One full reload time after the return must be enough, however much of the reload had passed
    // before the tank was hidden.
    Play().Wait(tank->Get<Game::Core::TankEntity>()->reloadTime);
    ASSERT_FALSE(engine::Find<Bomb>());
    EXPECT_TRUE(getInAndFire());
}

// Hiding a vehicle stops its engine sound. Still driven when it is back, it runs its engine again as it did when the
// player got in; left while it was hidden, it stays silent.
TEST_F(PlaybackTest, AVehicleStillDrivenWhenItComesBackHasItsEngineSoundAgain) {
    for (const char* kind : {"Buggy", "Tank", "Helicopter"}) {
        for (const bool isLeftMeanwhile : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (isLeftMeanwhile ? ", left while hidden" : ", still driven"));
            Quit();
            PressPlay();
            Play().Wait(0.5f);
            const Ref<Game::Core::TransportEntity> vehicle =
                Play().Spawn(kind, {0.0f, -2.4f}).Get<Game::Core::TransportEntity>();
            Play().Wait(1.0f);
            Play().PickTool(ToolModeType::Activate);
            Play().Tap(vehicle->Position());
            Play().Frames(2);
            const engine::AudioSource& sound = *vehicle->engineAudioSource;
            ASSERT_TRUE(vehicle->IsBeingDriven && sound.IsPlaying());
            // Stops the recording with the player still inside, so the vehicle is hidden while it
            // is driven.
            PressPlay();

            ScrubTo(0.0f);
            ASSERT_FALSE(vehicle->Object().IsActive());
            if (isLeftMeanwhile) Play().TapUi("Leave Button");
            // Half a second beyond the end, so that the drag surely passes the last recorded
            // moment and playback is over.
            ScrubTo(Timeline().EndTime() + 0.5f);
            ASSERT_TRUE(vehicle->Object().IsActive());
            Play().Frames(2);

            EXPECT_EQ(vehicle->IsBeingDriven, !isLeftMeanwhile);
            EXPECT_EQ(sound.IsPlaying(), !isLeftMeanwhile);
            // A vehicle that was left has no running engine to compare. One that is still driven
            // gets no input here, so its sound must be at the idle values.
            if (isLeftMeanwhile) continue;
            EXPECT_NEAR(sound.Volume, vehicle->idleVolume, 0.01f);
            EXPECT_NEAR(sound.Pitch, vehicle->idlePitch, 0.01f);
        }
    }
}

// A vehicle that the replay hides is not in the room: the Fire button of the panel, still shown to its driver, passes
// it by, and it acts on the button again once it is back. A tank that is there from the start keeps the button on the
// panel while a car or a helicopter is driven too.
TEST_F(PlaybackTest, AHiddenVehicleIgnoresTheFireButtonUntilItIsBack) {
    for (const char* kind : {"Tank", "Buggy", "Helicopter"}) {
        SCOPED_TRACE(kind);
        Quit();
        // Spawned before recording starts, so it stays in the room at time 0, when the other
        // vehicle is hidden.
        const Ref<Game::Core::TankEntity> gunner = Play().Spawn("Tank", {2.0f, -2.4f}).Get<Game::Core::TankEntity>();
        PressPlay();
        Play().Wait(0.5f);
        const Ref<Game::Core::TransportEntity> vehicle =
            Play().Spawn(kind, {-5.0f, -2.4f}).Get<Game::Core::TransportEntity>();
        Play().Wait(1.0f);
        int actions = 0;
        vehicle->onTransportAction.Add([&] { ++actions; });
        Play().PickTool(ToolModeType::Activate);
        // The player gets into both, one after the other. The gunner is converted because the
        // elements of the list must have one type.
        for (const auto& driven : {vehicle, Ref<Game::Core::TransportEntity>(gunner)}) {
            Play().Tap(driven->Position());
            Play().Frames(2);
        }
        ASSERT_TRUE(vehicle->IsBeingDriven && gunner->IsBeingDriven);
        const auto shellsAfterFire = [&] {
            Play().TapUi("Fire Button");
            return engine::FindAll<Bomb>().size();
        };
        PressPlay();

        ScrubTo(0.0f);
        ASSERT_FALSE(vehicle->Object().IsActive());
        // The single shell is the gunner's. The hidden vehicle must neither count an action nor
        // try to start a routine, which would be logged.
        EXPECT_EQ(shellsAfterFire(), 1u);
        EXPECT_EQ(actions, 0);
        EXPECT_EQ(Logged("Cannot start a routine"), 0);

        ScrubTo(Timeline().EndTime() + 0.5f);
        ASSERT_TRUE(vehicle->Object().IsActive());
        // The count takes in each shell in the room, so the first one has to be gone before the
        // next shot, and the gunner needs its reload.
        ASSERT_TRUE(Play().WaitUntil([] { return !engine::Find<Bomb>(); }, 5.0f));
        Play().Wait(gunner->reloadTime);
        // With a second tank both fire, which makes two shells. With a buggy or a helicopter only
        // the gunner's is added, yet the vehicle's action is counted once for each kind.
        EXPECT_EQ(shellsAfterFire(), std::string_view(kind) == "Tank" ? 2u : 1u);
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(vehicle->IsBeingDriven);
    }
}

TEST_F(PlaybackTest, WhatIsHiddenWhileItFadesInOrWhileItsFuseBurnsComesBackWholeAndCanBeLitAgain) {
    PressPlay();
    Play().Wait(0.5f);
    const Ref<Bomb> bomb = Play().Spawn("TNT", {2.5f, -3.5f}).Get<Bomb>();
    const Ref<engine::AudioSource> hiss = bomb->GetInChildren<engine::AudioSource>(Inactive::Include);
    Play().PickTool(ToolModeType::Activate);
    Play().Tap(bomb->Position());
    // No wait after the spawn: the worker has to be hidden before it has finished fading in.
    const Figure worker{Play().Spawn("Worker", {-2.0f, -2.8f})};
    ASSERT_TRUE(hiss->IsPlaying());
    PressPlay();
    // To the start and back in a few frames, while the worker still fades in and the fuse burns.
    const TimelineSlider& playhead = *Timeline()._timelineSlider;
    // Finds the screen point of a time as ScrubTo does, but without holding the finger there for a
    // second, which would give the fade and the fuse time to finish.
    const auto pixelAt = [&](float time) {
        return playhead._panel->LocalToScreen().Point({playhead._minX + time * TimelineSlider::kUnitsPerSecond, 0.0f});
    };
    Play().DownUi(kScrubFinger, "Playhead");
    Play().MoveToPixel(kScrubFinger, pixelAt(0.0f));
    Play().Frames(2);
    ASSERT_FALSE(worker.Root->IsActive() || bomb->Object().IsActive());
    Play().MoveToPixel(kScrubFinger, pixelAt(Timeline().EndTime() + 0.5f));
    Play().Up(kScrubFinger);
    // A lit fuse goes off within 1.5 s, as the last check shows, so a bomb that is still here
    // after this wait was really put out.
    Play().Wait(1.5f);
    ASSERT_TRUE(worker.Root->IsActive() && bomb);

    for (const char* limb : kLimbNames)
        EXPECT_EQ(worker.Limb(limb)->Get<engine::SpriteRenderer>()->Color.a, 1.0f) << limb;
    // Its fuse is out until it is lit again, and then it hisses as it did the first time.
    EXPECT_FALSE(bomb->Object().FindChild("Fuse")->FindChild("Glow")->IsActive());
    EXPECT_FALSE(hiss->IsPlaying());
    Play().PickTool(ToolModeType::Activate);
    Play().Tap(bomb->Position());
    Play().Frames(2);
    EXPECT_TRUE(hiss->IsPlaying());
    EXPECT_TRUE(Play().WaitUntil([&] { return !bomb; }, 1.5f));
}

}  // namespace
