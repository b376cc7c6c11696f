/*
 * Adds bones, organs, wounds, a smile and sweat to limbs as child objects that stay out of sight
 * or idle at first. Organs and wounds wait in inactive children: the limb's death switches the
 * organs on, and each wound is handed to a TearingFlesh along with the joint it belongs to. The
 * limb has to be complete beforehand, since these functions read its sprite renderer, its Health
 * and its PhysicalEntity2D.
 */
#include "content/characters/anatomy.h"

#include <span>

#include "content/effects/blood.h"
#include "content/items/item_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/characters/flesh/face_detail.h"
#include "game/characters/flesh/organ.h"
#include "game/characters/flesh/tearing_flesh.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/blood/bone_effect.h"
#include "game/effects/pieces/pieces_controller.h"

namespace content {
namespace {

constexpr Vec2 kMouth{0.125f, -0.1875f};
// On the top edge of the head's box, which is 0.5 high around its origin.
constexpr Vec2 kBrow{0.0f, 0.25f};

struct OrganKind {
    const char* name;
    std::string_view sprite;
    Vec2 position;
    // The directions in which it may be thrown.
    float minAngle;
    float maxAngle;
};

constexpr OrganKind kBrain[] = {{"Brain", "brain", {0.0f, 0.0f}, 60, 120}};
// The angles lean to the side where the organ sits: the liver, at x -0.15, gets 130 to 160, and
// the stomach, at 0.15, gets 20 to 50.
constexpr OrganKind kInnards[] = {
    {"Lungs", "lungs", {-0.1f, 0.4f}, 95, 130},   {"Heart", "heart", {0.1f, 0.3f}, 50, 85},
    {"Liver", "liver", {-0.15f, 0.1f}, 130, 160}, {"Stomach", "stomach", {0.15f, 0.05f}, 20, 50},
    {"Guts", "guts", {0.0f, -0.1f}, 60, 120},
};

constexpr float kOrganMass = 0.4f;
constexpr float kOrganHitPoints = 30.0f;
constexpr float kOrganImpulse = 2.2f;
// Taken off the sprite's whole width and height, so the box is 0.0625 smaller on each side. A
// sprite must be larger than this both ways.
constexpr float kOrganOutline = 0.125f;

Ref<engine::Sprite> AnatomySprite(std::string_view name) { return engine::LoadSprite(fmt::format("anatomy/{}", name)); }

Game::Core::PhysicalEntity2D& AddOrgan(SceneObject& parent, const OrganKind& kind) {
    SceneObject& organ = parent.AddChild(kind.name, kind.position);
    const Ref<engine::Sprite> sprite = AnatomySprite(kind.sprite);
    organ.Add<engine::SpriteRenderer>(sprite, DrawOrder::kPieces);
    organ.Add<engine::RigidBody>();
    organ.Add<engine::BoxCollider>(sprite->Size() - kOrganOutline);
    auto& entity = AddEntity(organ, {.Material = Materials::kFlesh, .Mass = kOrganMass, .HitPoints = kOrganHitPoints});
    entity.DealsCollisionDamage = false;
    AddParameters(organ);
    organ.Add<Organ>();
    // It is thrown before its own creation hook has given it its mass.
    entity.OnValidate();
    return entity;
}

// As pieces, they let go of the limb when they are switched on, and the green-blood option takes them away.
void AddOrgans(SceneObject& limb, std::span<const OrganKind> kinds) {
    SceneObject& organs = limb.AddChild("Organs");
    // Off before any organ is added, so that they are all built under an inactive parent and their
    // bodies stay out of play while the limb lives.
    organs.SetActive(false);
    auto& pieces = organs.Add<PiecesController>();
    pieces.impulseStrength = kOrganImpulse;
    for (const OrganKind& kind : kinds) pieces.pieces.push_back({AddOrgan(organs, kind), kind.minAngle, kind.maxAngle});
    // The lambda refers to the child object itself, not to the local name, so it still holds after
    // this function returns.
    limb.Get<Game::Core::Health>()->OnDeath.Add(&pieces, [&organs] { organs.SetActive(true); });
}

engine::SpriteRenderer& AddOverlay(SceneObject& limb, const char* name, std::string_view sprite, Vec2 position) {
    // On the body, at 12, an overlay gets 14, which is still below the head at 16. Limbs must stay
    // more than 2 apart for this to work.
    const int order = limb.Get<engine::SpriteRenderer>()->SortingOrder + 2;
    return limb.AddChild(name, position).Add<engine::SpriteRenderer>(AnatomySprite(sprite), order);
}

}  // namespace

Ref<BoneEffect> AddBone(SceneObject& limb, std::string_view sprite, Vec2 position) {
    engine::SpriteRenderer& bone = AddOverlay(limb, "Bone", sprite, position);
    // Clear rather than inactive, so the BoneEffect on the same object is live while nothing
    // shows.
    bone.Color.a = 0.0f;
    auto& effect = bone.Object().Add<BoneEffect>();
    effect.boneCrack = FindSound("bodies/bone_crack");
    return effect;
}

// AddLimbs calls this twice per hinge, once for the limb and once for the torso, with the same
// joint. The torso thus ends up with five wounds and five TearingFlesh components.
void AddWound(SceneObject& limb, Vec2 position, engine::Joint& joint) {
    SceneObject& wound = limb.AddChild("Wound Blood", position);
    wound.SetActive(false);
    auto& blood = wound.Add<engine::ParticleSystem>();
    blood.DestroyWhenDone = true;
    blood.Duration = 2.5f;
    // Spurts of 8, 5, 4 and 3 on top of the steady rate: 20 plus 10 * 2.5 makes about 45 drops.
    // The last spurt, at 1.6, must fall within Duration.
    blood.Bursts = {{8, 0.0f}, {5, 0.5f}, {4, 1.0f}, {3, 1.6f}};
    blood.Rate = 10.0f;
    // Sprays away from the limb's middle. The head hangs by a point at 0.5 - 0.75 = -0.25 and
    // bleeds downwards; a hand's is at 0.375 - 0.125 = 0.25 and bleeds upwards. Zero counts as up.
    blood.Direction = position.y < 0.0f ? -90.0f : 90.0f;
    blood.Spread = 70.0f;
    blood.StartSpeed = {1.5f, 4.5f};
    MakeBleed(wound).PhysicalEntity2D = limb.Get<Game::Core::PhysicalEntity2D>();

    auto& tear = limb.Add<TearingFlesh>();
    tear.joint = joint;
    tear.tearingFleshSound = FindSound("bodies/tear");
    tear.bloodParticles = {wound};
}

void AddInnards(SceneObject& torso) { AddOrgans(torso, kInnards); }

void AddBrain(SceneObject& head) { AddOrgans(head, kBrain); }

void AddSmile(SceneObject& head) {
    SceneObject& smile = AddOverlay(head, "Smile", "smile", kMouth).Object();
    smile.Add<FaceDetail>();
    smile.SetActive(false);
}

Ref<engine::ParticleSystem> AddSweat(SceneObject& head) {
    auto& sweat = head.AddChild("Sweat", kBrow).Add<engine::ParticleSystem>();
    sweat.SortingLayer = "Effects";
    sweat.Sprites = {AnatomySprite("sweat_drop")};
    // Unlike a wound, the sweat sits on an active object, so it would start at once without this.
    // The returned reference goes to the ScaryController.
    sweat.PlayOnEnable = false;
    sweat.Loop = true;
    sweat.Bursts = {{2, 0.0f}};
    sweat.Rate = 6.0f;
    sweat.Radius = 0.15f;
    sweat.Direction = 90.0f;
    sweat.Spread = 140.0f;
    sweat.StartSpeed = {1.8f, 2.8f};
    sweat.StartSize = {0.5f, 0.7f};
    sweat.StartLifetime = {0.45f, 0.65f};
    sweat.GravityScale = 1.0f;
    sweat.ColorOverLifetime = engine::Gradient::FadeOut(0.6f);
    return sweat;
}

}  // namespace content
