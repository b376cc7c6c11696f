/*
 * Looks below the target's character for the first object with the smile's name, and shows or
 * enlarges that one only.
 */
#include "game/weapons/syringes/smile_syringe.h"

#include "engine/core/text.h"
#include "game/characters/ragdoll/ragdoll_controller.h"

namespace {

constexpr float kGrowthPerDose = 1.25f;

}  // namespace

void SmileSyringe::OnInjectStart(Ref<PhysicalEntity2D> target) {
    SyringeEntity2D::OnInjectStart(target);
    const auto character = target ? target->GetInParent<RagdollController>() : nullptr;
    if (!character) return;

    for (const auto& part : character->Object().Subtree()) {
        if (!engine::EqualsIgnoringCase(part->Name, smilePointName)) continue;
        // A hidden smile appears at its present size. From scale 1, the next two doses give 1.25
        // and 1.5625.
        if (part->IsActiveSelf()) part->SetLocalScale(part->LocalScale() * kGrowthPerDose);
        part->SetActive(true);
        return;
    }
}
