/*
 * Answers which entities belong together by three kinds of link: joints between bodies, limbs
 * under one ragdoll, and weapons in hands. Chains of joints are followed through a map of the
 * whole scene, the other links through parent and child lookups. Lists of linked entities grow
 * through AddOnce, so they keep the order of finding and hold no entity twice.
 */
#include "game/interaction/recorder/linked_entities.h"

#include <map>

#include "engine/physics/joint.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/recorder/snapshot.h"
#include "game/war_ai/hands/active_weapon_point.h"

using engine::Joint;
using engine::RigidBody;
using Game::Core::PhysicalEntity2D;

namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

Ref<PhysicalEntity2D> FarEnd(const Joint& joint, const PhysicalEntity2D& from) {
    // A joint without a connected body has no entity at its far end; one that leads back to the
    // same entity is no link either.
    if (!joint.IsEnabled() || !joint.ConnectedBody()) return {};
    const Ref<PhysicalEntity2D> other = joint.ConnectedBody()->GetInParent<PhysicalEntity2D>();
    return other.Get() != &from ? other : nullptr;
}

std::multimap<Ref<RigidBody>, Ref<RigidBody>> JointedBodies() {
    std::multimap<Ref<RigidBody>, Ref<RigidBody>> neighbours;
    for (const Ref<Joint>& joint : engine::FindAll<Joint>()) {
        const Ref<RigidBody> connected = joint->ConnectedBody();
        const Ref<RigidBody> own = joint->IsEnabled() && connected ? joint->Get<RigidBody>() : nullptr;
        if (!own) continue;
        // A joint sits on one of its bodies only, so it is entered both ways for the search to
        // cross it from either side.
        neighbours.emplace(own, connected);
        neighbours.emplace(connected, own);
    }
    return neighbours;
}

void AddLimbs(EntityList& list, const RagdollController& character) {
    for (const auto& limb : character.GetAllInChildren<PhysicalEntity2D>(Inactive::Include)) AddOnce(list, limb);
}

void AddWeaponsInHands(EntityList& list, const PhysicalEntity2D& limb) {
    const Ref<CharacterView> character = limb.GetInParent<CharacterView>();
    if (!character) return;
    for (const auto& hand : character->GetAllInChildren<ActiveWeaponPoint>(Inactive::Include)) {
        AddOnce(list, hand->Weapon());
    }
}

void AddWielders(EntityList& list, const PhysicalEntity2D& weapon) {
    for (const auto& hand : engine::FindAll<ActiveWeaponPoint>(Inactive::Include)) {
        if (hand->Weapon().Get() != &weapon) continue;
        if (const auto character = hand->GetInParent<RagdollController>()) AddLimbs(list, *character);
    }
}

}  // namespace

void FindActiveEntities(EntityList& entities) {
    entities.clear();
    engine::Scene::Current().VisitByClass<PhysicalEntity2D>(Inactive::Skip, [&entities](Ref<PhysicalEntity2D> entity) {
        entities.push_back(entity);
        return true;
    });
    const auto idOf = [](const Ref<PhysicalEntity2D>& entity) { return InstanceIdOf(*entity); };
    // Sorting is skipped when the order is right already, which a single pass settles.
    if (!std::ranges::is_sorted(entities, {}, idOf)) std::ranges::sort(entities, {}, idOf);
}

Ref<PhysicalEntity2D> ConnectedEntity(const PhysicalEntity2D& entity) {
    // This runs for every entity in every snapshot, and the first joint nearly always settles it without a list.
    const Ref<Joint> first = entity.Get<Joint>();
    if (!first) return {};
    if (const auto other = FarEnd(*first, entity)) return other;
    for (const Ref<Joint>& joint : entity.Object().GetAll<Joint>()) {
        if (const auto other = FarEnd(*joint, entity)) return other;
    }
    return {};
}

EntityList ConnectedEntities(PhysicalEntity2D& entity) {
    const Ref<RigidBody> start = entity.Body ? entity.Body : entity.GetInParent<RigidBody>();
    if (!start) return {entity};

    const auto neighbours = JointedBodies();
    std::vector<Ref<RigidBody>> reached{start};
    EntityList entities;
    // The list grows while it is walked, hence the index: push_back may invalidate iterators. For
    // an arm jointed to a torso and the torso to a leg, a start at the arm adds the torso, then
    // the leg, and the leg adds nothing. AddOnce refuses bodies already reached, so a ring of
    // joints comes to an end.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        AddOnce(entities, reached[i]->GetInParent<PhysicalEntity2D>());
        const auto [first, last] = neighbours.equal_range(reached[i]);
        for (auto link = first; link != last; ++link) AddOnce(reached, link->second);
    }
    return entities;
}

Ref<PhysicalEntity2D> CarrierOf(const PhysicalEntity2D& entity) {
    // An entity with a body of its own has no carrier, and the search starts above the entity
    // itself.
    const Ref<SceneObject> parent = entity.Body ? nullptr : entity.Object().Parent();
    const Ref<RigidBody> body = parent ? parent->GetInParent<RigidBody>() : nullptr;
    return body ? body->Get<PhysicalEntity2D>() : nullptr;
}

EntityList OverwriteEntities(PhysicalEntity2D& grabbed, bool withConnected) {
    EntityList held;
    if (!withConnected) {
        held = {grabbed};
    } else if (const auto character = grabbed.GetInParent<RagdollController>()) {
        AddLimbs(held, *character);
    } else {
        held = ConnectedEntities(grabbed);
    }
    // Weapons go along in both modes: a limb grabbed alone still brings those in its character's
    // hands.
    AddWeaponsInHands(held, grabbed);
    // For a grabbed weapon this adds the limbs of the character that holds it, which joints alone
    // may not reach.
    if (withConnected) AddWielders(held, grabbed);
    return held;
}
