/*
 * Assembles three vehicles from a hull, fixed parts and parts that break off, and registers a
 * builder for each as an item. A builder calls AddHull first, because that puts the
 * TransportDamageShedder on the root, and every breakable part then enters itself in the shedder's
 * list. Wheels and rotors are also entered in the vehicle's own lists. Positions are in the hull's
 * space, and layers count from the hull's drawing order.
 */
#include "content/vehicles/vehicles.h"

#include "content/items/item_kit.h"
#include "content/items/library.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "game/entities/core/entity_2d_rotator.h"
#include "game/entities/vehicles/blade_animation.h"
#include "game/entities/vehicles/helicopter_entity.h"
#include "game/entities/vehicles/tank_entity.h"
#include "game/entities/vehicles/transport_damage_shedder.h"
#include "game/entities/vehicles/transport_parameters.h"
#include "game/interaction/items/item_views.h"

namespace content {
namespace {

using namespace Game::Core;
using Game::UI::TransportType;

// The share of its hit points at which a vehicle loses a part.
constexpr float kWhenWrecked = 0.0f;
// The ten leaves room for parts behind the hull: the tank's antenna, at layer -8, still draws at
// kVehicles + 2.
constexpr int kHullOrder = DrawOrder::kVehicles + 10;
// Too much for a hand to take.
constexpr Substance kPanel{Materials::kScrap, 0.6f};
// Taken off the sprite's whole size, so half of it goes from each side: a picture of 1 by 0.5 gets
// a collider of 0.875 by 0.375.
constexpr Vec2 kOutline{0.125f, 0.125f};

// What AddHull needs to know before the builder tunes the entity that it returns.
struct HullKind {
    TransportType type;
    std::string_view sprite;
    Vec2 size;
    Vec2 centerOfMass;
    Substance substance;
    std::string_view engineSound;
};

// One row of a builder's parts list. AddFixedPart ignores the breaking point; only the functions
// that go through MakeBreakable use it.
struct Part {
    const char* name;
    std::string_view sprite;
    Vec2 position;
    // Behind the hull when negative.
    int layer;
    // The higher the share, the sooner the part goes: 0.9 comes off after a tenth of the hit
    // points is lost, 0.2 after four fifths.
    float breaksAt = kWhenWrecked;
};

// Gives the root all that the vehicles have in common and returns the entity by its own type, so
// that a builder can set what only that type has.
template <typename Entity>
Entity& AddHull(SceneObject& root, const HullKind& kind) {
    AddSprite(root, kind.sprite, kHullOrder);
    root.Add<engine::RigidBody>();
    root.Add<engine::BoxCollider>(kind.size);

    auto& vehicle = AddEntity<Entity>(root, kind.substance);
    vehicle.transportType = kind.type;
    // Each of the vehicles has this point below the middle of its hull, which makes a body harder
    // to tip over.
    vehicle.centerOfMass = root.AddChild(std::string(kCenterOfMassName), kind.centerOfMass);
    vehicle.engineAudioSource = root.Add<engine::AudioSource>();
    vehicle.engineAudioSource->Clip = engine::LoadAudioClip(kind.engineSound);
    // The engine's clip is made ready to loop, but nothing here starts it.
    vehicle.engineAudioSource->Loop = true;

    AddActivateButton(AddParameters<TransportParameters>(root));
    // MakeBreakable looks this component up on the root and uses it at once, so it has to be there
    // before the first breakable part.
    root.Add<TransportDamageShedder>().DetachSound = FindSound("vehicles/detach");
    root.Add<TransportView>();
    return vehicle;
}

// It stays with the hull to the end.
SceneObject& AddFixedPart(SceneObject& root, const Part& part) {
    return AddSpriteChild(root, part.name, part.position, part.sprite, kHullOrder + part.layer).Object();
}

// The entity sleeps until the part comes off.
void MakeBreakable(SceneObject& object, const Substance& substance, float breaksAt) {
    AddEntity(object, substance).SetEnabled(false);
    // The shedder is found through the part's root, so the part must already hang from the
    // vehicle. Entries come in the order of the builder's calls, not sorted by share: the buggy's
    // begin with 0.35, 0.8, 0.2.
    object.Root().Get<TransportDamageShedder>()->breakableParts.push_back({breaksAt, object});
}

// While it is on the vehicle it is only a picture: hits go to the hull.
SceneObject& AddPanel(SceneObject& root, const Part& part) {
    SceneObject& panel = AddFixedPart(root, part);
    // Switched off along with the entity. The size follows the sprite, so a new picture changes
    // the collider too.
    panel.Add<engine::BoxCollider>(engine::LoadSprite(part.sprite)->Size() - kOutline).SetEnabled(false);
    MakeBreakable(panel, kPanel, part.breaksAt);
    return panel;
}

// A wheel is a child of the hull with a body of its own, and the joint on the hull holds the two
// together. Its collider is on from the start, unlike a panel's, since the vehicle rolls on it.
void AddWheel(CarEntity& car, const Part& part, float mass, float springFrequency) {
    SceneObject& wheel = AddFixedPart(car.Object(), part);
    auto& body = wheel.Add<engine::RigidBody>();
    wheel.Add<engine::CircleCollider>(0.5f);
    MakeBreakable(wheel, {.Material = Materials::kRubber, .Mass = mass}, part.breaksAt);

    auto& axle = car.Object().Add<engine::WheelJoint>();
    // The anchor on the hull and the wheel's own centre are the same point when the vehicle is
    // built, so the joint starts without an offset to pull in.
    axle.SetAnchor(part.position);
    axle.SetConnectedBody(body);
    axle.SetConnectedAnchor({});
    axle.Frequency = springFrequency;
    car.wheels.emplace_back(axle);
}

// The blades are a child, so that the collider keeps its shape while they spin.
BladeAnimation& AddRotor(HelicopterEntity& helicopter, const Part& part) {
    SceneObject& object = helicopter.Object().AddChild(part.name, part.position);
    auto& rotor = object.Add<BladeAnimation>();
    // The blades stand still until something starts them.
    rotor.playOnAwake = false;
    rotor.blades = AddSpriteChild(object, "Blades", {}, part.sprite, kHullOrder + part.layer).Object();
    // The outer object is the one that breaks off, and the blades go with it. The caller adds the
    // collider, because the two rotors differ in shape.
    MakeBreakable(object, kPanel, part.breaksAt);
    helicopter.rotors.emplace_back(rotor);
    return rotor;
}

// As the hit points fall, the buggy loses its bumper at 0.9, then the spoiler, bonnet, side panel,
// cage and engine, and the front wheel at 0.1. The rear wheel keeps the default and holds until
// nothing is left.
void BuildBuggy(SceneObject& root) {
    auto& buggy = AddHull<CarEntity>(root, {.type = TransportType::Car,
                                            .sprite = "vehicles/buggy_hull",
                                            .size = {4.0f, 1.0f},
                                            .centerOfMass = {0.0f, -0.5f},
                                            .substance = {.Material = Materials::kHull, .Mass = 100.0f},
                                            .engineSound = "vehicles/buggy_engine_1"});
    // Enough to spin the wheels. With more, anything that they bite into throws the buggy on its back.
    buggy.motorTorque = 900.0f;

    AddFixedPart(root, {"Seat", "vehicles/buggy_seat", {-0.031f, 0.625f}, -4});
    AddPanel(root, {"Cage", "vehicles/buggy_cage", {-0.25f, 0.938f}, -3, 0.35f});
    AddPanel(root, {"Spoiler", "vehicles/buggy_spoiler", {-1.844f, 0.75f}, -2, 0.8f});
    AddPanel(root, {"Engine", "vehicles/buggy_engine", {-1.594f, 0.562f}, -1, 0.2f});
    AddPanel(root, {"Side Panel", "vehicles/buggy_door", {-0.031f, 0.0f}, 1, 0.5f});
    AddPanel(root, {"Bonnet", "vehicles/buggy_bonnet", {1.25f, 0.344f}, 2, 0.65f});
    AddPanel(root, {"Bumper", "vehicles/buggy_bumper", {2.031f, -0.094f}, 3, 0.9f});
    AddWheel(buggy, {"Rear Wheel", "vehicles/buggy_wheel", {-1.312f, -0.562f}, 4}, 10.0f, 8.0f);
    AddWheel(buggy, {"Front Wheel", "vehicles/buggy_wheel", {1.312f, -0.562f}, 4, 0.1f}, 10.0f, 8.0f);
}

// The order of the calls follows the layers from back to front, not the order in which parts
// break. The wheels draw over the track, and the skirts over both.
void BuildTank(SceneObject& root) {
    auto& tank = AddHull<TankEntity>(root, {.type = TransportType::Tank,
                                            .sprite = "vehicles/tank_hull",
                                            .size = {5.0f, 1.0f},
                                            .centerOfMass = {0.0f, -0.5f},
                                            .substance = {.Material = Materials::kHull, .Mass = 300.0f},
                                            .engineSound = "vehicles/tank_engine_1"});
    tank.motorTorque = 2500.0f;
    tank.maxSpeed = 850.0f;
    tank.baseImpactDamage = 75.0f;

    AddPanel(root, {"Antenna", "vehicles/tank_antenna", {-1.188f, 1.5f}, -8, 0.9f});
    // Kept because the tank refers to it and the fire point hangs from it, so that the point moves
    // with the barrel.
    SceneObject& barrel = AddPanel(root, {"Barrel", "vehicles/tank_barrel", {1.938f, 0.875f}, -7, 0.2f});
    AddPanel(root, {"Hatch", "vehicles/tank_hatch", {-0.312f, 1.375f}, -6, 0.4f});
    // The turret is never shed, so its collider is on from the start and adds to the tank's shape.
    AddFixedPart(root, {"Turret", "vehicles/tank_turret", {-0.125f, 0.812f}, -5})
        .Add<engine::BoxCollider>(Vec2(2.1f, 0.75f));
    AddPanel(root, {"Crate", "vehicles/tank_crate", {-1.875f, 0.625f}, -4, 0.8f});
    AddPanel(root, {"Exhaust", "vehicles/tank_exhaust", {-2.531f, 0.344f}, -3, 0.3f});
    AddFixedPart(root, {"Track", "vehicles/tank_track", {0.0f, -0.625f}, -2});
    // Stiff springs keep the wheels inside the track.
    for (const float x : {-1.875f, -0.625f, 0.625f, 1.875f}) {
        // At 1.25 apart and with a radius of 0.5, neighbours have 0.25 between them. All four keep
        // the default breaking point, so none goes before the hit points run out.
        AddWheel(tank, {"Wheel", "vehicles/tank_wheel", {x, -0.625f}, -1}, 20.0f, 12.0f);
    }
    AddPanel(root, {"Rear Skirt", "vehicles/tank_rear_skirt", {-1.125f, -0.156f}, 1, 0.55f});
    AddPanel(root, {"Front Skirt", "vehicles/tank_front_skirt", {1.062f, -0.156f}, 1, 0.7f});

    tank.barrelTransform = barrel;
    // Not named "Muzzle": a horizontal flip would leave that at the wrong end of the barrel.
    tank.firePoint = barrel.AddChild("Fire Point", {1.25f, 0.0f});
    // The shell's template must be defined by the time that this builder runs.
    tank.tntPrefab = Resources::Require<engine::Template>("Projectiles/Tank Shell");
}

void BuildHelicopter(SceneObject& root) {
    auto& helicopter = AddHull<HelicopterEntity>(root, {.type = TransportType::Helicopter,
                                                        .sprite = "vehicles/helicopter_hull",
                                                        .size = {3.0f, 1.5f},
                                                        .centerOfMass = {0.0f, -0.4f},
                                                        .substance = {.Material = Materials::kAirframe, .Mass = 100.0f},
                                                        .engineSound = "vehicles/helicopter_engine_1"});
    // The collider lies 0.25 below the part's centre, so its underside is at -0.938 - 0.25 - 0.125
    // = -1.313, well below the hull's at -0.75. The helicopter stands on its skids.
    AddFixedPart(root, {"Skids", "vehicles/helicopter_skids", {0.156f, -0.938f}, -4})
        .Add<engine::BoxCollider>(Vec2(2.938f, 0.25f), Vec2(0.0f, -0.25f));
    AddPanel(root, {"Fin", "vehicles/helicopter_fin", {-3.625f, 0.5f}, -3, 0.4f});
    AddFixedPart(root, {"Tail", "vehicles/helicopter_tail", {-2.406f, 0.156f}, -2})
        .Add<engine::BoxCollider>(Vec2(2.2f, 0.4f));
    AddPanel(root, {"Engine Cover", "vehicles/helicopter_engine_cover", {-0.281f, 1.031f}, -1, 0.65f});
    AddPanel(root, {"Side Panel", "vehicles/helicopter_door", {-0.062f, 0.0f}, 1, 0.85f});

    // Seen from the side, this rotor sweeps a long flat bar, hence the thin box. It goes on the
    // outer object, which does not spin.
    auto& mainRotor = AddRotor(helicopter, {"Main Rotor", "vehicles/helicopter_rotor", {0.0f, 1.469f}, 2, 0.25f});
    mainRotor.Object().Add<engine::BoxCollider>(Vec2(5.5f, 0.2f));
    auto& tailRotor =
        AddRotor(helicopter, {"Tail Rotor", "vehicles/helicopter_tail_rotor", {-3.625f, 0.375f}, 2, 0.5f});
    tailRotor.Object().Add<engine::CircleCollider>(0.45f);
    // The tail rotor faces the viewer, so its blades sweep a disc, which the round collider
    // matches.
    tailRotor.isSeenEdgeOn = false;
}

}  // namespace

void DefineVehicles() {
    constexpr ItemType kType = ItemType::Transport;
    DefineItem({.Type = kType, .Name = "Buggy", .Order = 1, .Icon = "vehicles/buggy_icon"}, BuildBuggy);
    DefineItem({.Type = kType, .Name = "Tank", .Order = 2, .Icon = "vehicles/tank_icon"}, BuildTank);
    DefineItem({.Type = kType, .Name = "Helicopter", .Order = 3, .Icon = "vehicles/helicopter_icon"}, BuildHelicopter);
}

}  // namespace content
