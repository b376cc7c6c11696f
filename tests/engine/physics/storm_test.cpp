/*
 * Throws random calls, good and bad, at a physics scene and checks that it stays finite, leaves no
 * uncaught error and ends the same way for the same seed. RunStorm refills a budget each frame,
 * strikes eight times and runs the frame; StormChaser components on the debris strike again from
 * inside their hooks. Both reach the Storm through State<Storm>(), so they share its object list
 * and its budget. The choices come from Random, so one draw more or less would change what
 * follows.
 */
#include <map>

#include "engine/core/random.h"
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

constexpr int kFrames = 300;
constexpr int kCallsPerFrame = 8;
// Limits random creation only; a strike that finds no target creates an object whatever the count.
constexpr std::size_t kMaxObjects = 16;

// Random calls of every kind, sound and unsound, from the frame and from inside the hooks of physics and of a lifetime.
class Storm {
public:
    void Blow() { Strike(AnyObject()); }
    // Aims at the object's own family, which is what a hook can most easily break.
    void BlowAround(SceneObject& object);
    // Hooks make calls that raise hooks; the budget keeps that finite.
    void Refill() { _budget = 3 * kCallsPerFrame; }
    // Without budget a strike returns at once, so hooks can run without effect.
    void Calm() { _budget = 0; }

private:
    static float Number();
    static Vec2 Point() { return {Number(), Number()}; }
    static bool Flag() { return Random::Chance(0.5f); }
    Ref<SceneObject> AnyObject() const;

    void Strike(Ref<SceneObject> object);
    void Create(Ref<SceneObject> parent);
    static void AddCollider(SceneObject& object);
    static void AddJoint(SceneObject& object, SceneObject& other);
    static void Rearrange(SceneObject& object, SceneObject& other);
    static void Push(RigidBody& body);
    static void Change(Collider& collider, SceneObject& other);

    std::vector<Ref<SceneObject>> _objects;
    int _budget = 0;
};

// Disabling and destroying aim at the object's own family, the other hooks at any object of the
// storm.
class StormChaser : public Component {
public:
    void OnCreate() override { State<Storm>().Blow(); }
    void OnEnable() override { State<Storm>().Blow(); }
    void OnStart() override { State<Storm>().Blow(); }
    void OnDisable() override { State<Storm>().BlowAround(Object()); }
    void OnDestroy() override { State<Storm>().BlowAround(Object()); }
    void OnContactBegin(const Contact& /*contact*/) override { State<Storm>().Blow(); }
    void OnContactEnd(const Contact& /*contact*/) override { State<Storm>().Blow(); }
    void OnTriggerBegin(Ref<Collider> /*other*/) override { State<Storm>().Blow(); }
    void OnTriggerEnd(Ref<Collider> /*other*/) override { State<Storm>().Blow(); }
    void OnJointBreak(Ref<Joint> /*joint*/) override { State<Storm>().Blow(); }
};

float Storm::Number() {
    constexpr float kHostile[] = {
        0.0f, 1e-4f, -1e-20f, 3e5f, -1e30f, kUnbreakable, std::numeric_limits<float>::quiet_NaN()};
    // About one number in twenty comes from the hostile list, such as zero, a huge value or NaN.
    // The rest lie between -3 and 3, so negative sizes and masses are common too.
    return Random::Chance(0.05f) ? kHostile[Random::Range(0, std::ssize(kHostile))] : Random::Range(-3.0f, 3.0f);
}

Ref<SceneObject> Storm::AnyObject() const {
    return _objects.empty() ? nullptr : _objects[Random::Range(0, static_cast<int>(_objects.size()))];
}

void Storm::BlowAround(SceneObject& object) {
    // Taken in advance and held as Refs, because each strike may destroy or move members of the
    // family.
    const std::vector<Ref<SceneObject>> family = object.Root().Subtree();
    for (int call = 0; call < 3; ++call) Strike(family[Random::Range(0, static_cast<int>(family.size()))]);
}

void Storm::Strike(Ref<SceneObject> object) {
    // Nested strikes pay from the same budget, 24 a frame, so a chain of hooks ends when it runs
    // out.
    if (_budget-- <= 0) return;
    EraseDestroyed(_objects);
    const Ref<SceneObject> other = AnyObject();
    // The target was picked before the list was cleaned, so it may be gone by now. other is null
    // only when the list is empty; otherwise it can be the target itself.
    if (!object || !other || (_objects.size() < kMaxObjects && Random::Chance(0.2f))) {
        return Create(Random::Chance(0.3f) ? object : nullptr);
    }
    const Ref<RigidBody> body = object->Get<RigidBody>();
    const Ref<Collider> collider = object->Get<Collider>();
    // Range leaves out its upper end, so this draws 0 to 5: rearranging and pushing get two
    // chances in six each, the other two kinds one.
    switch (Random::Range(0, 6)) {
        case 0: return Random::Chance(0.5f) ? AddCollider(*object) : AddJoint(*object, *other);
        case 1:
        case 2: return Rearrange(*object, *other);
        case 3:
        // The cast to void gives both branches of the conditional the same type.
        case 4: return body ? Push(*body) : void(object->Add<RigidBody>());
        default: return collider ? Change(*collider, *other) : AddCollider(*object);
    }
}

void Storm::Create(Ref<SceneObject> parent) {
    SceneObject& object = parent ? parent->AddChild("Debris") : CreateObject("Debris");
    object.SetPosition(Point() * 3.0f + Vec2(0.0f, 9.0f));
    // Listed before the chaser is added, so that strikes from the chaser's OnCreate can already
    // pick this object. They may destroy it, hence the check below.
    _objects.emplace_back(object);
    // Has to be the first component added: Rearrange takes the front one for the chaser and spares
    // it.
    object.Add<StormChaser>();
    if (object.IsDestroyed()) return;
    object.Add<RigidBody>().SetInterpolation(Interpolation::Interpolate);
    AddCollider(object);
}

void Storm::AddCollider(SceneObject& object) {
    // Zero to five points, often too few for a polygon. Points and size are drawn whether or not
    // the chosen shape uses them.
    std::vector<Vec2> points(Random::Range(0, 6));
    std::ranges::generate(points, Point);
    const Vec2 size = Point();
    switch (Random::Range(0, 5)) {
        case 0: object.Add<BoxCollider>(size, Point()); break;
        case 1: object.Add<CircleCollider>(size.x); break;
        case 2: object.Add<CapsuleCollider>(size); break;
        case 3: object.Add<PolygonCollider>(points); break;
        default: object.Add<EdgeCollider>(points);
    }
}

void Storm::AddJoint(SceneObject& object, SceneObject& other) {
    Joint* joint = nullptr;
    switch (Random::Range(0, 5)) {
        case 0: {
            auto& hinge = object.Add<HingeJoint>();
            hinge.UseLimits = hinge.UseMotor = Flag();
            // The two limits are drawn apart, so they may be the wrong way round.
            hinge.Limits = {Number() * 30.0f, Number() * 30.0f};
            hinge.Motor = {Number() * 300.0f, Number() * 100.0f};
            hinge.SetAnchor(Point());
            joint = &hinge;
            break;
        }
        case 1: {
            auto& wheel = object.Add<WheelJoint>();
            wheel.Frequency = Number();
            wheel.SetConnectedAnchor(Point());
            joint = &wheel;
            break;
        }
        case 2: {
            auto& grab = object.Add<TargetJoint>();
            grab.AutoConfigureTarget = Flag();
            grab.Target = Point();
            grab.MaxForce = Number() * 100.0f;
            grab.SetAnchor(Point());
            joint = &grab;
            break;
        }
        case 3: joint = &object.Add<FixedJoint>(); break;
        default: joint = &object.Add<RelativeJoint>();
    }
    // The other object may have no body, or be this very object.
    joint->SetConnectedBody(other.Get<RigidBody>());
    joint->BreakForce = std::abs(Number()) * 500.0f;
}

void Storm::Rearrange(SceneObject& object, SceneObject& other) {
    const std::vector<Ref<Component>> components = object.GetAll<Component>();
    // The first is the chaser, which stays.
    const Ref<Component> component = components[Random::Range(0, static_cast<int>(components.size()))];
    switch (Random::Range(0, 10)) {
        case 0: return Flag() ? Destroy(object) : DestroyNow(object);
        case 1: return component == components.front() ? void() : DestroyComponentNow(component);
        case 2: return component->SetEnabled(!component->IsEnabled());
        case 3: return object.SetActive(Random::Chance(0.7f));
        // other may be the object itself or one of its descendants, which asks for a loop in the
        // tree.
        case 4: return object.SetParent(other, Flag() ? Keep::WorldPose : Keep::LocalPose);
        case 5: return object.SetParent(nullptr);
        case 6: return object.SetLocalScale(Point());
        case 7: return object.SetAngle(Number() * 200.0f);
        // Layers 0 to 2; RunStorm makes 1 and 2 ignore each other.
        case 8: return object.SetLayer(Random::Range(0, 3));
        default: return object.SetPosition(Point() * 3.0f + Vec2(0.0f, 9.0f));
    }
}

void Storm::Push(RigidBody& body) {
    const ForceMode mode = Flag() ? ForceMode::Force : ForceMode::Impulse;
    const Vec2 vector = Point();
    switch (Random::Range(0, 9)) {
        case 0: return body.SetType(Flag() ? BodyType::Dynamic : static_cast<BodyType>(Random::Range(0, 3)));
        case 1: return body.SetConstraints(static_cast<Constraints>(Random::Range(0, 8)));
        case 2: return body.SetMass(vector.x);
        case 3: return body.SetCenterOfMass(vector);
        case 4: return body.AddForceAt(vector * 10.0f, Point(), mode);
        case 5: return body.MovePosition(vector);
        case 6: return body.MoveRotation(vector.x * 100.0f);
        case 7: return body.SetMaterial({.Friction = vector.x, .Bounciness = vector.y});
        default: return body.SetCollisionDetection(CollisionDetection::Continuous);
    }
}

void Storm::Change(Collider& collider, SceneObject& other) {
    const Vec2 vector = Point();
    const float length = Number();
    // The hits are not looked at: the queries only have to get through whatever they are given.
    std::vector<physics::Hit> hits;
    switch (Random::Range(0, 6)) {
        case 0: return collider.SetTrigger(Flag());
        case 1: return collider.SetOffset(vector);
        case 2: return physics::IgnoreCollision(collider, other.Get<Collider>(), Flag());
        case 3: return physics::CastCollider(collider, vector, length, {}, hits);
        case 4: return physics::RaycastAll(collider.ClosestPoint(Point()), vector, length, {}, hits);
        default: physics::CircleCast(vector, length, Point());
    }
}

// A NaN that got into the solver must not outlive what caused it.
void ExpectFloorHolds(Application& app, SceneObject& floor) {
    // Comes first, since destroying the debris runs hooks that would otherwise strike again.
    State<Storm>().Calm();
    for (const Ref<SceneObject>& root : Scene::Current().Roots()) {
        if (root != Ref(floor)) DestroyNow(root);
    }
    SceneObject& ball = CreateObject("Ball");
    ball.SetPosition({0.0f, 2.0f});
    ball.Add<CircleCollider>();
    ball.Add<RigidBody>();
    app.RunFrame({.Seconds = 1.0f});
    // The floor's top is at y = 1 and the ball's radius is 0.5, so a ball that has landed and lies
    // still is at 1.5.
    EXPECT_THAT(ball.Position(), IsAt(0.0f, 1.5f));
}

std::map<int, Vec3> RunStorm(std::uint64_t seed, bool draws) {
    Application app({.Seed = seed});
    physics::IgnoreLayerCollision(1, 2);
    SceneObject& floor = CreateObject("Floor");
    floor.Add<BoxCollider>(Vec2(200.0f, 2.0f));
    FrameOptions frame;
    // The callback draws nothing itself; it is the only difference between the two runs of a seed.
    if (draws) frame.Draw = [] {};
    for (int i = 0; i < kFrames; ++i) {
        State<Storm>().Refill();
        for (int call = 0; call < kCallsPerFrame; ++call) State<Storm>().Blow();
        app.RunFrame(frame);
    }

    std::map<int, Vec3> poses;
    for (const Ref<RigidBody>& body : FindAll<RigidBody>()) {
        EXPECT_TRUE(IsFinite(body->Velocity()) && IsFinite(body->AngularVelocity()));
        // The ids are compared as well, so two runs match only if the same objects survived, not
        // just equal poses.
        poses[body->Object().Id()] = Vec3(body->Object().LocalPosition(), body->Object().LocalAngle());
    }
    ExpectFloorHolds(app, floor);
    app.UnloadScene();
    // Asked after unloading, so that errors from hooks that run then are counted too.
    EXPECT_EQ(UncaughtErrorCount(), 0) << FirstUncaughtError();
    return poses;
}

class StormTest : public testing::TestWithParam<int> {};

TEST_P(StormTest, EndsWellAndTheSameWayTwiceDrawnOrNot) {
    const std::map<int, Vec3> first = RunStorm(GetParam(), false);
    // Two empty maps would compare equal and prove nothing.
    EXPECT_GT(first.size(), 0U);
    // Compares floats exactly, and a NaN pose would fail as it equals nothing. The second run
    // draws, so drawing must change neither the simulation nor the sequence of random numbers.
    EXPECT_TRUE(first == RunStorm(GetParam(), true));
}

// The end of the range is left out, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1, 21));

}  // namespace
}  // namespace engine
