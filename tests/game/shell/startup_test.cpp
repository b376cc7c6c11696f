/*
 * Checks the order in which the game starts: routers, windows, the update loop and the live
 * configuration. NumberedRouter writes its start frame and its exit into a Record owned by the
 * test, and FiveRouters hands five of them to the entry point, so pace, order and object identity
 * can be read from that record afterwards. The later tests build only the shell objects they need
 * and count frames from there.
 */
#include "content/scenes/shell.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/loop/update_router.h"
#include "game/shell/loop/warm_start_controller.h"
#include "game/shell/startup/abstract_game_entry_point.h"
#include "game/shell/ui_controller.h"
#include "support/scene_test.h"

namespace {

struct Record {
    std::vector<int> initFrames;
    std::vector<int> exits;
    // -1 matches no router number, so by default none fails.
    int failing = -1;
};

class NumberedRouter : public IRouter {
public:
    NumberedRouter(Record& record, int number) : _record(record), _number(number) {}

    void Init() override {
        if (_number == _record.failing) throw std::runtime_error("broken router");
        // The number of starts so far has to equal this router's number, which fails as soon as
        // one starts out of turn.
        EXPECT_EQ(std::ssize(_record.initFrames), _number);
        _record.initFrames.push_back(Time::Frame());
        _wasInitialised = true;
    }
    void Exit() override {
        // The flag belongs to the object. Routers() builds new ones at each call, so if the exit
        // went to a fresh list, none of them would have the flag and the record would stay empty.
        if (_wasInitialised) _record.exits.push_back(_number);
    }

private:
    Record& _record;
    int _number;
    bool _wasInitialised = false;
};

class FiveRouters : public AbstractGameEntryPoint {
public:
    explicit FiveRouters(Record& record) : _record(record) {}

private:
    RouterList Routers() override {
        RouterList routers;
        for (int i = 0; i < 5; ++i) routers.push_back(std::make_unique<NumberedRouter>(_record, i));
        return routers;
    }

    Record& _record;
};

struct CountingWindow : AbstractWindowUi {
    int inits = 0;
    void Init() override { ++inits; }
};

// Adds nothing of its own; it exists so that a lookup by exact class has a derived class to pass
// over.
struct DerivedWindow : CountingWindow {};

class Startup : public SceneTest {
protected:
    Record record;
};

TEST_F(Startup, RoutersStartInOrderAtTheChosenPaceAndExitReachesTheSameObjects) {
    // Frames are counted from the first one after the entry is created. With a delay of 1 and two
    // routers a frame, the five start in frames 1, 1, 2, 2 and 3. A rate of -1 works as one a
    // frame, and without staggering the delay is ignored too.
    const struct {
        bool stagger;
        int perFrame;
        int delay;
        std::vector<int> frames;
    } cases[] = {
        {true, 2, 1, {1, 1, 2, 2, 3}},
        {true, -1, 0, {0, 1, 2, 3, 4}},
        {false, 2, 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& pace : cases) {
        record = {};
        auto& entry = engine::CreateObject("Entry").Add<FiveRouters>(record);
        entry.staggerRouterInit = pace.stagger;
        entry.routersPerFrame = pace.perFrame;
        entry.delayFramesBeforeRouters = pace.delay;
        const int first = Time::Frame() + 1;
        RunFrames(8);
        for (int& frame : record.initFrames) frame -= first;
        EXPECT_EQ(record.initFrames, pace.frames);
        engine::DestroyNow(entry.Object());
        EXPECT_EQ(record.exits, (std::vector{0, 1, 2, 3, 4}));
    }
    // Three entry points have come and gone, yet they share a single warm start controller.
    EXPECT_EQ(engine::FindAll<WarmStartController>().size(), 1U);
}

TEST_F(Startup, AnErrorInOneRouterStopsThoseAfterIt) {
    record.failing = 3;
    const auto& entry = engine::CreateObject("Entry").Add<FiveRouters>(record);
    RunFrames(8);
    // Routers 0, 1 and 2 have started; number 3 throws before it records its frame, and number 4
    // is not reached.
    EXPECT_EQ(record.initFrames.size(), 3U);
    EXPECT_FALSE(entry.IsStarting());
    expectedUncaught = 1;
}

TEST_F(Startup, WindowsAreInitialisedOnceAndFoundByTheirExactClass) {
    SceneObject& hidden = engine::CreateObject("Hidden");
    hidden.SetActive(false);
    // Added before the others, so a search that accepted derived classes would return this one for
    // CountingWindow. Its object is inactive, and its window still has to be initialised.
    const auto& derived = hidden.Add<DerivedWindow>();
    const auto& first = hidden.Add<CountingWindow>();
    const auto& second = engine::CreateObject("Second").Add<CountingWindow>();
    const auto& existing = engine::CreateObject("Existing").Add<UiController>();
    engine::CreateObject("Entry").Add<TestGameEntryPoint>();
    RunFrames(3);
    EXPECT_EQ(UiController::Instance(), &existing);
    EXPECT_EQ(engine::FindAll<UiController>().size(), 1U);
    EXPECT_EQ(existing.GetWindow<CountingWindow>(), &first);
    EXPECT_FALSE(existing.GetWindow<AbstractWindowUi>());
    EXPECT_EQ((std::array{derived.inits, first.inits, second.inits}), (std::array{1, 1, 1}));
}

TEST_F(Startup, ActionsRunOnceAFrameThroughAWarmUpAStopAndAContinue) {
    EXPECT_THROW(UpdateController::Instance(), std::runtime_error);
    content::AddShell();
    engine::CreateObject("Warm").Add<WarmStartController>();
    UpdateRouter router;
    router.Init();
    const Ref<UpdateController> loop = UpdateController::Instance();
    std::vector<int> frames;
    loop->Add(&router, [&] { frames.push_back(Time::Frame()); });

    RunFrames(2);
    app.SetPaused(true);
    app.SetPaused(false);
    int warmEnd = 0;
    // Registered after the pause, which began the warm-up anew after frame 2. The action therefore
    // waits for the end of that second warm-up.
    WarmStartController::RunAfterWarmEnd([&] { warmEnd = Time::Frame(); });
    RunFrames(2);
    loop->StopTime();
    RunFrames(2);
    loop->ContinueTime();
    // A second continue must not register the loop twice: frames 7 and 8 each appear once in the
    // list below.
    loop->ContinueTime();
    RunFrames(2);
    EXPECT_EQ(frames, (std::vector{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_TRUE(WarmStartController::IsWarmingUp());

    RunSeconds(1);
    // 0.35 s at 60 frames a second are 21 frames, counted from frame 2.
    EXPECT_NEAR(warmEnd, 2 + 21, 1) << "0.35 s after the return";
    // Seven entries from before and one for each of the 60 frames in the last second.
    EXPECT_EQ(frames.size(), 67U);
}

TEST_F(Startup, TheLiveConfigurationIsTheAssetsOwnRecord) {
    GlobalConfigController::GetSafeData()->BaseGravity = -1;
    // Without the asset each call gives a new record with the defaults, so the -1 written above is
    // gone.
    EXPECT_EQ(GlobalConfigController::GetSafeData()->BaseGravity, -20) << "without the asset nothing is kept";
    content::DefineShellAssets();
    GlobalConfigController::GetSafeData()->BaseGravity = -2;
    content::AddShell();
    // Compares addresses: the running game works on the asset's record itself, which is why the -2
    // written before the shell was added is still seen.
    EXPECT_EQ(&LiveConfig(), GlobalConfigSO::Load()->Data.get());
    EXPECT_EQ(LiveConfig().BaseGravity, -2);
}

}  // namespace
