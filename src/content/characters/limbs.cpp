#include "content/characters/limbs.h"

#include "content/characters/anatomy.h"
#include "content/effects/blood.h"
#include "content/items/item_kit.h"
#include "engine/physics/physics.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/characters/ragdoll_parameters.h"

namespace content {
namespace {

// Heights are measured from the character's root, 1 above its soles.
struct LimbShape {
    std::string_view sprite;
    std::string_view bone;
    std::string_view material = Materials::kFlesh;
    Vec2 size{0.25f, 0.75f};
    float height;
    // From the limb's origin up to the middle of its box.
    float boxOffset = 0.0f;
    float hingeHeight = 0.0f;
    // Either way; 0 for none.
    float hingeLimit = 0.0f;
    float mass;
    float hitPoints;
    float force;
    RagdollBalance::AngleSpace space = RagdollBalance::AngleSpace::Global;
};

// The torso's share of the whole mass sets the pace of the walk. Limits on the legs would leave some characters stuck
// on their heads. A loose neck damps the sway after getting up.
constexpr LimbShape kTorso{.sprite = "body",
                           .bone = "ribcage",
                           .height = 0.0f,
                           .boxOffset = 0.125f,
                           .mass = 4.8f,
                           .hitPoints = 120,
                           .force = 25};
constexpr LimbShape kHead{.sprite = "head",
                          .bone = "skull",
                          .size = {0.5f, 0.5f},
                          .height = 0.75f,
                          .hingeHeight = 0.5f,
                          .hingeLimit = 30,
                          .mass = 3,
                          .hitPoints = 90,
                          .force = 8,
                          .space = RagdollBalance::AngleSpace::RelativeToConnected};
constexpr LimbShape kHand{.sprite = "hand",
                          .bone = "arm_bone",
                          .height = 0.125f,
                          .hingeHeight = 0.375f,
                          .mass = 3.2f,
                          .hitPoints = 70,
                          .force = 45};
constexpr LimbShape kLeg{.sprite = "leg",
                         .bone = "leg_bone",
                         .material = Materials::kLegFlesh,
                         .height = -0.625f,
                         .hingeHeight = -0.25f,
                         .mass = 7,
                         .hitPoints = 80,
                         .force = 20};

struct LimbKind {
    const char* name;
    const LimbShape& shape;
    // With room between them for bones, stains and what a hand holds.
    int sortingOrder;
    Color tint = engine::kWhite;
    float restingAngle = 0.0f;
};

constexpr Color kFarSide{0.75f, 0.75f, 0.75f};
constexpr LimbKind kBody{"Body", kTorso, 12};
// The hands rest a little apart, so that both show. Parted legs would make it creep along the floor.
constexpr LimbKind kHangingLimbs[] = {
    {.name = "Head", .shape = kHead, .sortingOrder = 16},
    {.name = "Front Hand", .shape = kHand, .sortingOrder = 24, .restingAngle = -12},
    {.name = "Back Hand", .shape = kHand, .sortingOrder = 0, .tint = kFarSide, .restingAngle = 12},
    {.name = "Front Leg", .shape = kLeg, .sortingOrder = 8},
    {.name = "Back Leg", .shape = kLeg, .sortingOrder = 4, .tint = kFarSide},
};

constexpr float kBreakForce = 22000.0f;
// The limbs turn as fast at any size: a smaller one could not hold itself up, and a larger one would catapult itself.
constexpr Vec2 kScaleRange{0.6f, 3.0f};
constexpr float kBoneSpeed = 15.0f;
constexpr float kSecondsBetweenWounds = 0.25f;
constexpr Vec2 kFist{0.0f, -0.25f};

Ref<engine::Sprite> LimbSprite(const LimbShape& shape, std::string_view look) {
    const std::string name = fmt::format("characters/{}/{}", look, shape.sprite);
    const float height = engine::LoadSprite(name)->Size().y;
    return engine::LoadSprite(name, engine::kCenterPivot - Vec2(0.0f, shape.boxOffset / height));
}

void AddFlesh(SceneObject& limb, const LimbShape& shape) {
    auto& flesh =
        AddEntity<Flesh>(limb, {.Material = shape.material, .Mass = shape.mass, .HitPoints = shape.hitPoints});
    AddStains(flesh);
    flesh.hitCooldown = kSecondsBetweenWounds;
    flesh.boneVel = kBoneSpeed;
    flesh.bone = AddBone(limb, shape.bone, {0.0f, shape.boxOffset});
}

void AddLimbParameters(SceneObject& limb, SceneObject& root) {
    auto& parameters = AddParameters<Game::Core::RagdollParameters>(limb);
    // The scale slider starts from the size of the whole character.
    parameters.target = root;
    parameters.parameters[parameters.FindIndex(Game::Core::ParamKey::kScale)].range = kScaleRange;
}

RagdollBalance& AddLimb(HumonoidController& character, const LimbKind& kind, std::string_view look) {
    const LimbShape& shape = kind.shape;
    SceneObject& root = character.Object();
    SceneObject& limb = root.AddChild(kind.name, {0.0f, shape.height});
    limb.Add<engine::SpriteRenderer>(LimbSprite(shape, look), DrawOrder::kCharacters + kind.sortingOrder).Color =
        kind.tint;
    auto& body = limb.Add<engine::RigidBody>();
    limb.Add<engine::BoxCollider>(shape.size, Vec2(0.0f, shape.boxOffset));
    AddFlesh(limb, shape);

    AddLimbParameters(limb, root);

    auto& balance = limb.Add<RagdollBalance>();
    balance.ragdollRoot = root;
    balance.rb = body;
    balance.angleSpace = shape.space;
    balance.force = shape.force;
    balance.restingAngle = kind.restingAngle;
    // Upright, even when it is spawned as the copy of one that lies.
    balance.setRestingAngleOnStart = false;
    if (&shape == &kHand) balance.weaponPoint = limb.AddChild("Weapon Point", kFist);

    character.limbs.push_back({.name = kind.name, .balance = balance});
    return balance;
}

engine::HingeJoint& Hang(SceneObject& limb, const LimbShape& shape, engine::RigidBody& torso) {
    auto& hinge = limb.Add<engine::HingeJoint>();
    hinge.SetAnchor({0.0f, shape.hingeHeight - shape.height});
    hinge.SetConnectedBody(torso);
    hinge.BreakForce = kBreakForce;
    hinge.UseLimits = shape.hingeLimit > 0.0f;
    hinge.Limits = {-shape.hingeLimit, shape.hingeLimit};
    return hinge;
}

}  // namespace

void AddLimbs(HumonoidController& character, std::string_view look) {
    RagdollBalance& torso = AddLimb(character, kBody, look);
    torso.role = RagdollBalance::Role::Body;
    AddInnards(torso.Object());

    for (const LimbKind& kind : kHangingLimbs) {
        SceneObject& limb = AddLimb(character, kind, look).Object();
        engine::HingeJoint& hinge = Hang(limb, kind.shape, *torso.rb);
        AddWound(limb, hinge.Anchor(), hinge);
        AddWound(torso.Object(), {0.0f, kind.shape.hingeHeight - kTorso.height}, hinge);
        if (&kind.shape != &kHead) continue;
        character.headJoint = hinge;
        AddBrain(limb);
        AddSmile(limb);
    }
}

}  // namespace content
