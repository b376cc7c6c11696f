/*
 * Runs components, routines, templates and events through whole frames and checks what ran and in
 * which order. Probe components write their hooks into a trace owned by the fixture, and Take
 * empties it, so an expectation covers just what happened since the last Take. The routine tests
 * count steps through shared pointers instead: a coroutine frame holds its own copies of its
 * parameters, so a use count back at 1 proves that the frame is gone. Hooks and waiting routines
 * advance only when a test runs frames, while a routine's first step runs as soon as it is
 * started.
 */
#include "engine/core/event.h"
#include "engine/scene/tasks.h"
#include "engine/scene/template.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Entries read "<object name> <hook>", so one trace can show how several objects interleave. The
// trace is held by reference and has to outlive the probe.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    std::function<void()> onFrame;
    std::function<void()> onDestroy;
    // Leaves the frame step after each frame hook, until woken.
    bool restsInFrame = false;

    // Passes through the waits in the order a frame serves them: physics step, next frame, end of
    // frame. The first note is made inside StartRoutine, before any frame runs.
    Routine Waits() {
        Note("routine");
        co_await NextPhysicsStep();
        Note("after physics");
        co_await NextFrame();
        Note("next frame");
        co_await HandOver();
    }

    // A routine that another awaits runs its first step at once.
    Routine HandOver() {
        Note("handed over");
        co_await EndOfFrame();
        Note("end of frame");
    }

private:
    void Note(const std::string& what) { _trace.push_back(Name() + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
        if (restsInFrame) Rest();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    Trace& _trace;
};

class Lifecycle : public SceneTest {
protected:
    // Leaves an empty trace behind, so successive expectations never see the same entry twice.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Lifecycle, OneFrameRunsHooksRoutinesAndDestructionInOrder) {
    Probe& a = CreateObject("a").Add<Probe>(trace);
    const Ref<Probe> b = CreateObject("b").Add<Probe>(trace);
    a.StartRoutine(a.Waits());
    EXPECT_EQ(Take(), (Trace{"a create", "a enable", "b create", "b enable", "a routine"}));

    // The expected traces hold one physics step for these 0.021 seconds and none for the 0.001
    // seconds of the second frame.
    app.RunFrame({.Seconds = 0.021f});
    EXPECT_EQ(Take(), (Trace{"a start", "b start", "a physics", "b physics", "a after physics", "a frame", "b frame",
                             "a late", "b late"}));

    // Destroy only marks b here: b still gets its frame and late hooks, and is disabled and
    // destroyed after the late round but before drawing. The end-of-frame wait resumes after
    // drawing.
    a.onFrame = [&] { Destroy(b->Object()); };
    app.RunFrame({.Seconds = 0.001f, .Draw = [&] { trace.emplace_back("draw"); }});
    EXPECT_EQ(Take(), (Trace{"a frame", "b frame", "a next frame", "a handed over", "a late", "b late", "b disable",
                             "b destroy", "draw", "a end of frame"}));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Name(), MissingReference);
}

TEST_F(Lifecycle, ARestingComponentSkipsOnlyItsStepAndWakesInItsPlace) {
    Probe& a = CreateObject("a").Add<Probe>(trace);
    Probe& b = CreateObject("b").Add<Probe>(trace);
    Probe& c = CreateObject("c").Add<Probe>(trace);
    b.restsInFrame = true;
    // Physics steps come in some frames only.
    const auto take = [&] {
        Trace taken = Take();
        std::erase_if(taken, [](const std::string& entry) { return entry.ends_with("physics"); });
        return taken;
    };
    // The first frame also holds the start hooks and the one frame hook in which b goes to rest,
    // so its trace is thrown away.
    RunFrames();
    Take();
    RunFrames();
    EXPECT_EQ(take(), (Trace{"a frame", "c frame", "a late", "b late", "c late"}));

    // Woken by a hook ahead of it, it runs in the same round; by one after it, in the next.
    a.onFrame = [&] { b.Wake(); };
    RunFrames();
    EXPECT_EQ(take(), (Trace{"a frame", "b frame", "c frame", "a late", "b late", "c late"}));
    a.onFrame = nullptr;
    c.onFrame = [&] { b.Wake(); };
    RunFrames();
    EXPECT_EQ(take(), (Trace{"a frame", "c frame", "a late", "b late", "c late"}));
    c.onFrame = nullptr;
    RunFrames();
    EXPECT_EQ(take(), (Trace{"a frame", "b frame", "c frame", "a late", "b late", "c late"}));

    // Woken between frames, or by being enabled again, it takes its place before the others that started after it.
    CreateObject("d").Add<Probe>(trace);
    RunFrames();
    // Waking twice must not enter b twice: the next round has a single "b frame".
    b.Wake();
    b.Wake();
    RunFrames();
    EXPECT_EQ(take(),
              (Trace{"d create", "d enable", "d start", "a frame", "c frame", "d frame", "a late", "b late", "c late",
                     "d late", "a frame", "b frame", "c frame", "d frame", "a late", "b late", "c late", "d late"}));
    // b rested again at the end of its last frame hook, so it is the enabling that wakes it here.
    // With restsInFrame off it then runs in both frames.
    b.SetEnabled(false);
    b.SetEnabled(true);
    b.restsInFrame = false;
    RunFrames(2);
    EXPECT_EQ(take(),
              (Trace{"b disable", "b enable", "a frame", "b frame", "c frame", "d frame", "a late", "b late", "c late",
                     "d late", "a frame", "b frame", "c frame", "d frame", "a late", "b late", "c late", "d late"}));
}

TEST_F(Lifecycle, TemplatesRunCreationHooksAfterPlacingAndSkipInactiveChildren) {
    DefineTemplate("Things/t", [&](SceneObject& root) {
        root.AddChild("child", {1, 0}).Add<Probe>(trace);
        root.Add<Probe>(trace);
        SceneObject& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        hidden.Add<Probe>(trace);
    });
    const Ref<Probe> model = Resources::Require<Template>("Things/t")->Get<Probe>();
    // Asking for the model has built the template's prototype, yet no search finds it, not even
    // among inactive objects. Its probes ran no hooks either, as the trace below begins with the
    // clone.
    EXPECT_FALSE(Find<Probe>(Inactive::Include));

    // Turning the child's offset {1, 0} by 90 degrees gives {0, 1}, and adding {2, 3} puts it at
    // {2, 4}.
    const Ref<Probe> made = Instantiate(model, {.Position = Vec2(2, 3), .Angle = 90.0f});
    // The root's hooks come before the child's, although the builder added the child's probe
    // first. The hidden probe exists but stays silent: the search finds two probes, and three with
    // inactive ones included.
    EXPECT_EQ(Take(), (Trace{"t(Clone) create", "t(Clone) enable", "child create", "child enable"}));
    EXPECT_EQ(made->Object().FindChild("child")->Position(), Vec2(2, 4));
    EXPECT_EQ(FindAll<Probe>().size(), 2U);
    EXPECT_EQ(made->GetAllInChildren<Probe>(Inactive::Include).size(), 3U);

    made->Object().FindChild("child")->SetLocalPosition({5, 0});
    // Instantiating a live object copies its present state, so the new child starts at {5, 0} and
    // not at the template's {1, 0}.
    EXPECT_EQ(Instantiate(made)->Object().FindChild("child")->LocalPosition(), Vec2(5, 0));
}

TEST_F(Lifecycle, AnErrorOrASuddenEndInsideAHookHarmsNobodyElse) {
    Probe& thrower = CreateObject("a").Add<Probe>(trace);
    Probe& vanisher = CreateObject("b").Add<Probe>(trace);
    CreateObject("c").Add<Probe>(trace);
    // Using an empty reference throws. The error ends only this one hook: a still gets its late
    // hook, and b and c still run.
    thrower.onFrame = [] { Ref<SceneObject>()->Id(); };
    // DestroyNow works at once, in the middle of the round, so disable and destroy are noted
    // before c's frame hook and b gets no late hook. The second call must not run them again.
    vanisher.onFrame = [&] {
        DestroyNow(vanisher.Object());
        DestroyNow(vanisher.Object());
    };
    Take();
    RunFrames();
    EXPECT_EQ(Take(), (Trace{"a start", "b start", "c start", "a frame", "b frame", "b disable", "b destroy", "c frame",
                             "a late", "c late"}));
    expectedUncaught = 1;
}

TEST_F(Lifecycle, ASceneChangeKeepsOnlyPersistentObjects) {
    Scene::Current().Define("Next", [&] { CreateObject("new").Add<Probe>(trace); });
    const Ref<SceneObject> kept = CreateObject("kept");
    KeepAcrossScenes(*kept);
    // A scene loaded from within a hook waits for the frame to finish: "old late" still comes,
    // then the old object goes, and the new scene is built last. The new probe has not started yet
    // when the frame ends.
    CreateObject("old").Add<Probe>(trace).onFrame = [] { Scene::Current().Load("Next"); };
    Take();
    RunFrames();
    EXPECT_EQ(Take(),
              (Trace{"old start", "old frame", "old late", "old disable", "old destroy", "new create", "new enable"}));
    EXPECT_TRUE(kept);
    // An unknown name is refused by the call itself, not later when the change would take place.
    EXPECT_THROW(Scene::Current().Load("Nowhere"), std::invalid_argument);
}

// Outside a frame, Load builds the scene before it returns. Creation hooks are held back until the
// builder is through, so "built" comes first, and objects moved under a parent or out to the root
// in the meantime are still woken, once each.
TEST_F(Lifecycle, WhateverASceneBuilderRearrangesWakesWithTheRest) {
    Scene::Current().Define("Room", [&] {
        SceneObject& shelf = CreateObject("shelf");
        CreateObject("adopted").Add<Probe>(trace).Object().SetParent(shelf);
        shelf.AddChild("freed").Add<Probe>(trace).Object().SetParent(nullptr);
        trace.emplace_back("built");
    });
    Scene::Current().Load("Room");
    EXPECT_EQ(Take(), (Trace{"built", "adopted create", "adopted enable", "freed create", "freed enable"}));
}

TEST_F(Lifecycle, APrototypeMayHoldOtherTemplatesButNotItself) {
    DefineTemplate("wheel", [&](SceneObject& root) { root.Add<Probe>(trace); });
    DefineTemplate("cart",
                   [](SceneObject& root) { Resources::Require<Template>("wheel")->Instantiate({.Parent = root}); });
    // Building this prototype asks for the same prototype again, which has to end in an error
    // instead of endless recursion.
    DefineTemplate("knot", [](SceneObject&) { Resources::Require<Template>("knot")->Prototype(); });
    EXPECT_THROW(Resources::Require<Template>("knot")->Instantiate(), std::logic_error);
    EXPECT_TRUE(Resources::Require<Template>("cart")->Prototype().GetInChildren<Probe>());
    // Prototypes, nested ones included, are neither roots of the scene nor run creation hooks.
    EXPECT_TRUE(Scene::Current().Roots().empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(Lifecycle, NothingAliveCanBePutIntoAnObjectThatIsBeingDestroyed) {
    const Ref<Probe> bystander = CreateObject("bystander").Add<Probe>(trace);
    Probe& doomed = CreateObject("doomed").Add<Probe>(trace);
    // The hook runs while doomed is being taken apart, and tries to pull a living object in
    // beneath it. The move must not drag the bystander down, so it has to be alive and enabled
    // afterwards.
    doomed.onDestroy = [&] { bystander->Object().SetParent(doomed.Object().AddChild("late")); };
    DestroyNow(doomed.Object());
    EXPECT_TRUE(bystander && bystander->IsActiveAndEnabled());
}

TEST_F(Lifecycle, ReparentingUnderAMirrorKeepsTheWorldPoseAndBadPosesAreRefused) {
    SceneObject& parent = CreateObject("parent");
    // The negative x scale mirrors everything below this object, so the child's local pose has to
    // make up for a flip as well as for turn and scale.
    parent.SetLocalPose({3, 1}, 30, {-2, 2});
    SceneObject& child = CreateObject("child");
    child.SetLocalPose({1, 2}, 75, {1, 3});
    const Vec2 corner = child.TransformPoint({1, 1});

    child.SetParent(parent);
    // This would make a loop of the two, so it must have no effect; so must the position below
    // that is not a number, which would otherwise spoil the corner compared at the end.
    parent.SetParent(child);
    child.SetPosition({NAN, 0});
    EXPECT_FALSE(parent.Parent());
    EXPECT_NEAR(child.Angle(), 75, 1e-3);
    EXPECT_LT(Distance(child.TransformPoint({1, 1}), corner), 1e-4);
    EXPECT_LT(Distance(child.WorldScale(), {1, 3}), 1e-4);
}

// Hears of its object's children, or only of its pose.
class Watcher : public Component {
public:
    explicit Watcher(bool children) { WatchObject(children); }

    std::vector<ObjectChange> heard;

private:
    void OnObjectChanged(ObjectChange change) override { heard.push_back(change); }
};

// Watchers are added and removed between the changes, so the record of who wants to hear of
// children has to follow. The first one hears of Second and Third, but not of First, which came
// before it.
TEST_F(Lifecycle, ChildrenAreToldOnlyToThoseWhoWatchThemWhileOthersComeAndGo) {
    SceneObject& parent = CreateObject("Parent");
    Watcher& poses = parent.Add<Watcher>(false);
    const auto count = [](const Watcher& watcher, ObjectChange change) {
        return std::ranges::count(watcher.heard, change);
    };

    CreateObject("First").SetParent(parent);
    Watcher& children = parent.Add<Watcher>(true);
    Watcher& more = parent.Add<Watcher>(true);
    CreateObject("Second").SetParent(parent);
    DestroyComponentNow(more);
    DestroyComponentNow(poses);
    CreateObject("Third").SetParent(parent);
    EXPECT_EQ(count(children, ObjectChange::Children), 2);

    DestroyComponentNow(children);
    SceneObject& fourth = CreateObject("Fourth");
    // Nobody watches children at this point. The watcher added next hears of the removal alone,
    // hence one change and not two.
    fourth.SetParent(parent);
    Watcher& late = parent.Add<Watcher>(true);
    fourth.SetParent(nullptr);
    EXPECT_EQ(count(late, ObjectChange::Children), 1);
    parent.SetPosition({1.0f, 0.0f});
    // Watching children does not replace watching the pose: the same component hears of both.
    EXPECT_EQ(count(late, ObjectChange::Pose), 1);
}

struct Counter : Tracked {
    int count = 0;

    void Bump() { ++count; }
    // Ticks once on being started and once in each frame after that. The pointer is taken by value
    // so that the coroutine frame holds a reference a test can count.
    Routine Forever(std::shared_ptr<int> ticks) {
        while (true) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(Lifecycle, EventsSurviveChangesWhileRaisedAndSkipDeadOwners) {
    Event<int> event;
    Counter stays;
    Counter joins;
    auto dies = std::make_unique<Counter>();
    // Changes the event from inside its own round. The owner of the next handler dies, so that
    // handler must be skipped, and the one added here has to wait for the next round. When the
    // second round removes and adds it again, it still runs just once.
    event.Add([&] {
        dies.reset();
        event.Remove(&joins, &Counter::Bump);
        event.Add(&joins, &Counter::Bump);
    });
    event.Add(dies.get(), [] { FAIL() << "the owner is gone"; });
    event.Add(&stays, [&](int amount) { stays.count += amount; });
    event.Raise(5);
    EXPECT_EQ(joins.count, 0);
    event.Raise(2);
    EXPECT_EQ(joins.count, 1);
    EXPECT_EQ(stays.count, 7);
}

TEST_F(Lifecycle, RoutinesOutliveDisablingButNotTheirHostOrTheirOwner) {
    // Each entry ends the routine in another way: through its object going inactive, its
    // component, its handle, or the owner of its code. The first one switches the object back on
    // at once, which must not revive the routine.
    const std::function<void(Component&, RoutineHandle&, std::unique_ptr<Counter>&)> endings[] = {
        [](Component& host, auto&, auto&) { host.Object().SetActive(false), host.Object().SetActive(true); },
        [](Component& host, auto&, auto&) { DestroyComponentNow(host); },
        [](auto&, RoutineHandle& handle, auto&) { handle.Stop(); },
        [](auto&, auto&, std::unique_ptr<Counter>& owner) { owner.reset(); },
    };
    for (const auto& end : endings) {
        auto& host = CreateObject("host").Add<Component>();
        auto owner = std::make_unique<Counter>();
        const auto ticks = std::make_shared<int>();
        RoutineHandle handle = host.StartRoutine(owner->Forever(ticks));
        host.SetEnabled(false);
        RunFrames(2);
        end(host, handle, owner);
        RunFrames(2);
        // One tick on starting and two in the frames that follow make 3, although the component is
        // disabled. The two frames after the ending add none.
        EXPECT_EQ(*ticks, 3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(ticks.use_count(), 1) << "the routine's frame is freed";
    }
}

// Counts beginnings and completions apart, so a run cut short during the wait shows in runs but
// not in ends.
Routine Settle(std::shared_ptr<int> runs, std::shared_ptr<int> ends) {
    ++*runs;
    co_await Frames(2);
    ++*ends;
}

TEST_F(Lifecycle, ARoutineToItsEndBeginsAgainOnceItsObjectIsBackAndNotAfterItHasEnded) {
    auto& host = CreateObject("host").Add<Component>();
    const auto runs = std::make_shared<int>();
    const auto ends = std::make_shared<int>();
    // A function is handed over rather than a routine, because every new beginning needs a fresh
    // coroutine.
    host.StartRoutineToItsEnd([=] { return Settle(runs, ends); });
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    EXPECT_EQ(*runs, 2) << "back within the frame";

    // One of the two frames is waited out before the object goes inactive. The next run starts
    // from the top, so that progress is lost and ends stays 0 until two more frames have passed.
    RunFrames(1);
    host.Object().SetActive(false);
    RunFrames(3);
    host.SetEnabled(false);
    host.Object().SetActive(true);
    host.SetEnabled(true);
    EXPECT_EQ(*runs, 3) << "a disabled component's routines run too, and enabling it starts none";
    EXPECT_EQ(*ends, 0);

    RunFrames(3);
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(*runs, 3);
    EXPECT_EQ(*ends, 1);
}

TEST_F(Lifecycle, ARoutineToItsEndThatItsComponentStopsOnPurposeNeverBeginsAgain) {
    auto& host = CreateObject("host").Add<Component>();
    const auto runs = std::make_shared<int>();
    const auto ends = std::make_shared<int>();
    host.StartRoutineToItsEnd([=] { return Settle(runs, ends); });
    // Stopping is final, unlike an object going inactive: neither enabling the component nor
    // reactivating the object brings the routine back, so runs stays at 1.
    host.StopAllRoutines();
    host.SetEnabled(false);
    host.SetEnabled(true);
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(*ends, 0);
}

// What the routine was built from is let go of once it has ended, was stopped for good, or its component is gone.
TEST_F(Lifecycle, ARoutineToItsEndLetsGoOfItsMakingOnceDoneWith) {
    const std::function<void(Component&)> endings[] = {
        [this](Component& host) {
            host.Object().SetActive(true);
            RunFrames(3);
        },
        [](Component& host) { host.StopAllRoutines(); },
        [](Component& host) { DestroyComponentNow(host); },
        [](Component& host) { DestroyNow(host.Object()); },
    };
    for (std::size_t i = 0; i < std::size(endings); ++i) {
        auto& host = CreateObject("host").Add<Component>();
        const auto runs = std::make_shared<int>();
        const auto ends = std::make_shared<int>();
        host.StartRoutineToItsEnd([=] { return Settle(runs, ends); });
        // Switching the object off ends the current run, so what still holds the counters is the
        // function kept for beginning again. The endings must release that too.
        host.Object().SetActive(false);
        endings[i](host);
        RunFrames(1);
        EXPECT_EQ(runs.use_count(), 1) << "ending " << i;
    }
}

// Ends its own run halfway: the rest of that step still runs, and nothing after the next wait.
struct Quitter : Tracked {
    Routine Run(std::function<void()> end, std::shared_ptr<int> steps) {
        co_await NextFrame();
        // The call may stop this routine or destroy its host or owner while the body is still
        // running. The frame has to last until the next wait, since the line below reads steps
        // from it, and no member may be touched any more.
        end();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
};

Routine AwaitEnd(RoutineHandle run, std::shared_ptr<int> ends) {
    // Goes on when the awaited run is over, whether it finished or was stopped.
    co_await run.End();
    ++*ends;
}

TEST_F(Lifecycle, ARoutineMayStopItselfOrDestroyItsHostOrItsOwner) {
    const std::function<void(Component&, RoutineHandle&, std::unique_ptr<Quitter>&)> endings[] = {
        [](auto&, RoutineHandle& self, auto&) { self.Stop(); },
        [](Component& host, auto&, auto&) { DestroyNow(host.Object()); },
        [](Component& host, auto&, auto&) { DestroyComponentNow(host); },
        [](auto&, auto&, std::unique_ptr<Quitter>& owner) { owner.reset(); },
    };
    for (const auto& end : endings) {
        auto& host = CreateObject("host").Add<Component>();
        auto owner = std::make_unique<Quitter>();
        const auto steps = std::make_shared<int>();
        const auto ends = std::make_shared<int>();
        RoutineHandle self;
        // The callback refers to self before it is assigned. That works because Run waits a frame
        // first, and by then StartRoutine has returned the handle.
        self = host.StartRoutine(owner->Run([&] { end(host, self, owner); }, steps));
        // Waits on an object of its own, as destroying the host would take a routine on it along.
        CreateObject("watcher").Add<Component>().StartRoutine(AwaitEnd(self, ends));
        RunFrames(3);
        EXPECT_EQ(*steps, 1);
        EXPECT_EQ(*ends, 1);
        EXPECT_FALSE(self.IsRunning());
        EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is freed";
    }
}

// Runs the farewell when the routine's frame is freed, and awaits a routine that has ended already.
Routine Linger(std::shared_ptr<void> /*farewell*/, Routine part) {
    co_await part;
    co_await part;
    co_await Seconds(100);
}

Routine Blink() { co_await NextFrame(); }

TEST_F(Lifecycle, ARoutineThatIsBeingFreedMayStartOthers) {
    auto& host = CreateObject("host").Add<Component>();
    Counter counter;
    const auto ticks = std::make_shared<int>();
    // A shared pointer calls its deleter even when it holds null. It is moved into the routine, so
    // the deleter runs exactly when the coroutine frame is freed, and starts 50 routines while
    // that is going on.
    std::shared_ptr<void> farewell(nullptr, [&](void*) {
        for (int i = 0; i < 50; ++i) host.StartRoutine(counter.Forever(ticks));
    });
    RoutineHandle lingering = host.StartRoutine(Linger(std::move(farewell), Blink()));
    RunFrames(2);
    EXPECT_TRUE(lingering.IsRunning());
    lingering.Stop();
    RunFrames(2);
    // 50 routines with two ticks each.
    EXPECT_EQ(*ticks, 100);
}

Routine FailAfterRealSecond() {
    co_await RealSeconds(1);
    throw std::runtime_error("late");
}

Routine Story(Trace* trace) {
    try {
        // An error thrown in an awaited routine comes out of the wait and can be caught here. The
        // story then carries on.
        co_await FailAfterRealSecond();
    } catch (const std::runtime_error& error) {
        trace->emplace_back(error.what());
    }
    co_await Seconds(0.5f);
    const auto task = State<Tasks>().Run([](const std::stop_token&) { return std::string("worked"); });
    const std::string result = co_await task;
    trace->push_back(result);
}

TEST_F(Lifecycle, RoutinesWaitOnBothClocksOnEachOtherAndOnTasks) {
    // Scaled time stands still, so only the real-time wait can end. It takes 60 frames to make its
    // second, and the half second that follows does not move until the scale is back at 1.
    Time::SetScale(0);
    const RoutineHandle story = CreateObject("host").Add<Component>().StartRoutine(Story(&trace));
    RunFrames(59);
    EXPECT_TRUE(trace.empty());
    RunFrames(1);
    EXPECT_EQ(trace, Trace{"late"});
    RunSeconds(2);
    EXPECT_EQ(trace, Trace{"late"});
    Time::SetScale(1);
    while (story) RunFrames();
    EXPECT_EQ(trace, (Trace{"late", "worked"}));
}

}  // namespace
}  // namespace engine
