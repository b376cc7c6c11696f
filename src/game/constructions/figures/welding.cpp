/*
 * Joins blocks into figures that share one body, and takes them apart again. Weld always dissolves
 * first, then parents the blocks to the root, has the root's aggregator rebuild its collider
 * copies, and passes the parameters on last. Dissolve is the first of these steps alone.
 * ConstructionOf gathers the blocks that have to go through this together.
 */
#include "game/constructions/figures/welding.h"

#include <set>

#include "engine/physics/physics.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/physics_gizmos.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"

using Game::Core::EntityParameters;
using Game::Core::PhysicalEntity2D;

namespace {

// A failure is logged and goes no further, so one block cannot stop the loops that restore the
// rest.
void RestoreBody(SceneObject& object) {
    const auto entity = object.Get<PhysicalEntity2D>();
    if (!entity) return;
    try {
        entity->AddRigidbody();
    } catch (const std::exception& error) {
        Log::Error("Failed to add Rigidbody to {}: {}", object.Name, error.what());
    }
}

// A block that is to be attached again at once needs no body in between.
enum class Bodies { Restore, Skip };

void Detach(SceneObject& object, Bodies bodies) {
    if (const auto box = object.Get<engine::BoxCollider>()) box->SetTrigger(false);
    if (bodies == Bodies::Restore) RestoreBody(object);
    object.SetParent(nullptr);
    object.SetLayer(engine::Layers::kDefault);
}

// With Keep the copies are rebuilt from the children the object has now, so call this after the
// hierarchy has changed.
void DropColliderCopies(SceneObject& object, Aggregators aggregators) {
    for (const auto& aggregator : object.GetAll<ParentColliderAggregator>()) {
        if (aggregators == Aggregators::Destroy) {
            aggregator->RemoveColliders();
            engine::DestroyComponentNow(aggregator);
        } else {
            aggregator->ReloadColliders();
        }
    }
}

void Attach(SceneObject& object, SceneObject& root, const WeldOptions& options) {
    const auto destroy = options.destroyJointsAtOnce ? engine::DestroyComponentNow : engine::DestroyComponent;
    destroy(object.Get<engine::TargetJoint>());
    // The root's solid copy stands in for this box from now on; left solid, the two would overlap.
    if (const auto box = object.Get<engine::BoxCollider>()) box->SetTrigger(true);
    object.SetParent(root);
    if (const auto entity = object.Get<PhysicalEntity2D>()) entity->RemoveRigidbody();
}

// An explicit list wins, even an empty one. A root that stays the root gets an empty list unless
// copyOwnParameters is set, and Weld then leaves its parameters as they are.
ParameterList InheritedParameters(Ref<BlockView> formerRoot, Ref<BlockView> root, const WeldOptions& options) {
    if (options.parameters) return *options.parameters;
    if (!formerRoot || (formerRoot == root && !options.copyOwnParameters)) return {};
    const auto source = formerRoot->Get<EntityParameters>();
    return source ? source->parameters : ParameterList{};
}

// A door, a cart or a bomb must not lose its "activate" to a plain block's list.
void TakeOver(EntityParameters& own, ParameterList inherited) {
    for (const Game::Core::EntityParam& entry : own.parameters) {
        const bool isListed =
            std::ranges::find(inherited, entry.name, &Game::Core::EntityParam::name) != inherited.end();
        // Inherited entries win over own ones of the same name. With own {freeze, activate} and
        // inherited {freeze}, the result is the inherited freeze followed by the own activate.
        // `inherited` is a separate copy, so it can grow while the loop reads `own`.
        if (!isListed) inherited.push_back(entry);
    }
    own.Clone(inherited);
}

// Only `keptRoot`, if any, gets its body back.
Ref<BlockView> TakeApart(const BlockList& blocks, Aggregators aggregators, const BlockView* keptRoot) {
    const BlockList existing = Existing(blocks);
    Ref<BlockView> formerRoot;
    std::set<Ref<SceneObject>> carriers;
    for (const Ref<BlockView>& block : existing) {
        // The parent has to be read here, since Detach clears it.
        if (const Ref<SceneObject> parent = block->Object().Parent()) {
            carriers.insert(parent);
        } else {
            formerRoot = block;
        }
        // Without a kept root this is false for each block, so all of them get bodies, as Dissolve
        // needs.
        const bool isAttachedAgain = keptRoot && block.Get() != keptRoot;
        Detach(block->Object(), isAttachedAgain ? Bodies::Skip : Bodies::Restore);
    }
    // Only now has every root lost the children that its copies stood for.
    for (const Ref<BlockView>& block : existing) DropColliderCopies(block->Object(), aggregators);
    // The blocks may have been only a part of their figure.
    for (const Ref<SceneObject>& carrier : carriers) DropColliderCopies(*carrier, Aggregators::Keep);
    return formerRoot;
}

}  // namespace

Ref<BlockView> Dissolve(const BlockList& blocks, Aggregators aggregators) {
    return TakeApart(blocks, aggregators, nullptr);
}

void Weld(const BlockList& blocks, Ref<BlockView> root, const WeldOptions& options) {
    // A root that is going would take the others with it, and so leaves them loose.
    const bool isWelded = root && !root->Object().IsMarkedForDestruction();
    // When there is nothing to weld to, null is passed so that the blocks come out loose with
    // bodies of their own.
    const Ref<BlockView> formerRoot = TakeApart(blocks, Aggregators::Keep, isWelded ? root.Get() : nullptr);
    if (!isWelded) return;
    SceneObject& carrier = root->Object();
    // Taking the figure apart runs the hooks of the contacts that end, which may have destroyed the root.
    if (carrier.IsMarkedForDestruction()) {
        // TakeApart left these blocks without bodies because they were about to be attached. Now
        // that no root is left, they need them back.
        for (const Ref<BlockView>& block : Existing(blocks)) RestoreBody(block->Object());
        return;
    }
    // TakeApart has detached each listed block, so a root that still has a parent was not in the
    // list and must leave its old figure here.
    if (carrier.Parent()) Dissolve({root});

    for (const Ref<BlockView>& block : blocks) {
        if (block && block != root) Attach(block->Object(), carrier, options);
    }
    carrier.SetLayer(engine::Layers::kDefault);
    if (options.alwaysAddAggregator) carrier.Add<ParentColliderAggregator>();
    // Comes after the loop, so that the aggregator finds all the new children.
    carrier.GetOrAdd<ParentColliderAggregator>().ReloadColliders();

    const ParameterList inherited = InheritedParameters(formerRoot, root, options);
    if (const auto own = carrier.Get<EntityParameters>(); own && !inherited.empty()) TakeOver(*own, inherited);
}

BlockList FigureOf(const BlockView& root) { return root.GetAllInChildren<BlockView>(Inactive::Include); }

BlockList ConstructionOf(Ref<BlockView> block) {
    const BlockList cluster = PhysicsGizmos::Instance()->GetBlocks(block);
    BlockViewSet construction;
    construction.UpdateBlocks(cluster);
    for (const Ref<BlockView>& member : cluster) {
        // Welded children are skipped here, because they come in through their root.
        if (member && IsFigureRoot(member->Object())) construction.AddAll(FigureOf(*member));
    }
    // A member of a local is not moved implicitly on return, so without the move the list would be
    // copied.
    return std::move(construction.blocks);
}
