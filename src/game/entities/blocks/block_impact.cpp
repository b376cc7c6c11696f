/*
 * Decides what a contact does to a block or a welded figure. HandleContact leaves a single block
 * to the inherited HandleImpact; for a figure it finds the block nearest to the first contact
 * point and passes it to HandleColliderImpact. There the damage is computed, filtered and applied
 * to that block's health, while the flags, cooldowns and effects belong to the root.
 * CheckOtherBlock keeps pieces and members of the same construction from doing harm.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/characters/flesh/flesh.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/effects/pieces/piece_view.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/room/border_views.h"
#include "game/interaction/items/describe.h"

namespace {

constexpr float kWeldedBlockDamageFactor = 2.5f;
constexpr float kFallenBlockDamage = 1'000'000.0f;
constexpr float kRepeatHitSeconds = 0.1f;
constexpr float kStillSpeedSquared = 1e-10f;

struct NearestBlock {
    Ref<Block> block;
    float distanceSquared = std::numeric_limits<float>::infinity();
};

void FindNearestBlock(const SceneObject& object, Vec2 point, NearestBlock& nearest) {
    const auto block = object.Get<Block>();
    // Measures to the centre of the box in world space. A block without a box cannot be chosen,
    // but its children are still searched.
    if (const auto box = block ? object.Get<engine::BoxCollider>() : nullptr) {
        const float distanceSquared = engine::LengthSquared(object.TransformPoint(box->Offset()) - point);
        if (distanceSquared < nearest.distanceSquared) nearest = {block, distanceSquared};
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        // An inactive child is skipped together with everything below it.
        if (object.Child(i).IsActiveSelf()) FindNearestBlock(object.Child(i), point, nearest);
    }
}

// A welded block has no velocity of its own, so against something still it is the figure's that counts.
Vec2 RelativeVelocity(const Block& block, const engine::Collider& other) {
    const auto otherBody = other.AttachedBody();
    const Vec2 velocity = (otherBody ? otherBody->Velocity() : Vec2()) - (block.Body ? block.Body->Velocity() : Vec2());
    // The bound is on the square, so it stands for a speed of 0.00001. A welded block without a
    // body against a wall without one gives zero here and goes on to the carrying body.
    if (engine::LengthSquared(velocity) >= kStillSpeedSquared) return velocity;
    const auto carrier = FindCarryingBody(block.Object());
    return carrier ? carrier->Velocity() : velocity;
}

bool ShattersFallenBlocks(const engine::Collider& other) {
    return other.Get<WallView>() || other.Get<FloorView>() || other.Get<Flesh>();
}

}  // namespace

void Block::HandleContact(const engine::Contact& contact, bool isEnter) {
    if (!IsParentBlock()) {
        // A welded block with no block below it does nothing, because the root hands the contact
        // on; handling it here as well would count the blow twice.
        if (!IsWeldedBlock(Object())) HandleImpact(contact, isEnter);
        return;
    }
    if (contact.PointCount == 0) return;
    NearestBlock nearest;
    FindNearestBlock(Object(), contact.Points[0].Position, nearest);
    if (!nearest.block || !contact.OtherCollider) return;

    // By the time a contact is reported, the solver has already taken the speed of the blow out of the bodies.
    const Vec2 velocity = isEnter ? contact.RelativeVelocity : RelativeVelocity(*nearest.block, *contact.OtherCollider);
    HandleColliderImpact(contact.OtherCollider, nearest.block, nearest.block->Material, contact.OwnCollider, isEnter,
                         velocity);
}

void Block::HandleColliderImpact(Ref<engine::Collider> other, Ref<Block> block,
                                 Ref<Game::Core::MaterialDefinition> material, Ref<engine::Collider> anotherCollider,
                                 bool isEnter, Vec2 velocity) {
    if (!other || !block || !material || IsBullet(other) || IsBullet(anotherCollider)) return;
    if (!isEnter && _lastHitTime.IsRunning(other)) return;

    const float speed = engine::Length(velocity);
    float damage = ComputeImpactDamage(speed);
    // Only the first touch is scaled: a damage of 10 becomes 25 on a welded block, while a lasting
    // contact keeps 10.
    if (isEnter && IsWeldedBlock(block->Object())) damage *= kWeldedBlockDamageFactor;
    // A blow too weak for the material still counts if it is a first touch while the player holds
    // part of the figure, or if the lever is still settling.
    const bool counts = ReachesMinDamage(*material, damage) || (isEnter && IsHitByHand()) || isCollapsedLever;
    if (!counts || CheckOtherBlock(_blockView, other)) return;

    const Vec2 point = other->ClosestPoint(block->Position());
    const float angle = ImpactAngle(velocity, engine::Normalized(block->Position() - point));
    // A fallen figure takes no damage from anything but walls, floors and limbs, and from those
    // the fixed amount replaces the computed one.
    if (_blockView && _blockView->IsFallenBlock) {
        if (!ShattersFallenBlocks(*other)) return;
        OnHitSpecial.Raise();
        damage = kFallenBlockDamage;
    }
    // The references are tested again because handlers of OnHitSpecial have just run and may have
    // destroyed either object. The cooldown is kept by collider for the whole figure, so a wall
    // that touches two of its blocks within 0.1 s damages only the first.
    if (!other || !block || _triggers.IsRunning(other)) return;
    _triggers.Start(other, kRepeatHitSeconds);

    Log::Info("NEW {} {}", Describe(other), Describe(anotherCollider));
    block->Health->ApplyDamage({damage, point, velocity, Game::Core::DamageCause::kImpact, other->Object()});
    PlayHitFX(material->hitParticlesInHitPoint ? point : Position(), angle, speed, other);
    StartHitCooldown();
}

bool Block::CheckOtherBlock(Ref<BlockView> thisBlock, Ref<engine::Collider> other) const {
    if (other->Get<PieceView>()) return true;
    const auto otherBlock = other->Get<BlockView>();
    if (!otherBlock) return false;
    // Two blocks belong to one construction when their clusters list the same members, in whatever
    // order.
    return std::ranges::is_permutation(_physicsGizmos->GetBlocks(thisBlock), _physicsGizmos->GetBlocks(otherBlock));
}
