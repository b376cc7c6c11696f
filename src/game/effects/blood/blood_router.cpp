/*
 * Assigns the stencil ids that keep blood inside the surface it stains. The room has a fixed id,
 * blocks, weapons and pieces count down from BloodController's counter, and limbs get theirs from
 * SpriteMaskController and are remembered in a map. A new stain is matched to its limb through
 * that map or falls back to the room. Blocks are reached another way: they are recorded in
 * BloodController, from which each decal makes its copies.
 */
#include "game/effects/blood/blood_router.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/flesh/flesh.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/blood/blood_controller.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "game/entities/room/background_controller.h"
#include "game/entities/room/background_window.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/item_views.h"
#include "game/interaction/items/weapon_view.h"

namespace {

// Returns the current value and then moves on: the first call gives -2 and leaves -3.
int NextBloodId() { return BloodController::Instance()->BloodID--; }

void MaskWithNextId(Ref<engine::SpriteRenderer> renderer) {
    if (renderer) SpriteMaskController::ApplySpriteMask(*renderer, NextBloodId());
}

void MaskBlock(BlockView& block) {
    const Ref<engine::SpriteRenderer> sprite = block.Get<engine::SpriteRenderer>();
    // A block without a sprite uses up no id and is not recorded, so stains make no copies for it.
    if (!sprite) return;
    const Ref<BloodController> blood = BloodController::Instance();
    // The order matters, as the counter moves only in the last step. At -2 the block is recorded
    // under -2, gets BloodId -2 and a mask of -2, and the counter ends at -3. Taking the id
    // earlier would part the key from the mask.
    blood->Init(block);
    block.BloodId = blood->BloodID;
    SpriteMaskController::ApplySpriteMaskToCopy(*BackgroundWindow::CreateMask(sprite), NextBloodId());
}

}  // namespace

void BloodRouter::Init() {
    const Ref<BackgroundController> room = BackgroundController::Instance();
    room->Init();
    for (const Ref<engine::SpriteRenderer>& border : room->GetSpriteRenderers()) {
        SpriteMaskController::ApplySpriteMaskToCopy(*BackgroundWindow::CreateMask(border), _backgroundId);
    }

    const Ref<BloodController> blood = BloodController::Instance();
    blood->CreatedBlood.Add(this, &BloodRouter::OnCreate);
    blood->AddedBodyPart.Add(this, &BloodRouter::OnAdd);
    ItemController::Instance()->Added.Add(this, &BloodRouter::OnCreateBlock);
    room->CreatedPiece.Add(this, &BloodRouter::OnCreatedPiece);
}

int BloodRouter::GetBloodId(BloodType type, const BloodDecal& bloodDecal) const {
    const bool isLoose = !bloodDecal.GetInParent<Flesh>() && !bloodDecal.GetInParent<BlockView>() &&
                         !PieceView::IsWithinPiece(bloodDecal.Object());
    // A floor stain outside limbs, blocks and pieces belongs to the room even if it names a limb.
    // A body stain that names one goes on to the map wherever it hangs.
    if ((isLoose && type == BloodType::Floor) || !bloodDecal.Flesh) return _backgroundId;
    const auto limb = _fleshesIndex.find(bloodDecal.Flesh);
    return limb == _fleshesIndex.end() ? _backgroundId : limb->second;
}

void BloodRouter::OnAdd(Ref<Flesh> flesh) {
    const int id = SpriteMaskController::Instance()->IncreaseStencilID();
    // Clears out limbs that are gone, so the map doesn't grow with each character.
    engine::EraseDestroyed(_fleshesIndex);
    _fleshesIndex[flesh] = id;
    if (const auto renderer = flesh->Get<engine::SpriteRenderer>())
        SpriteMaskController::ApplySpriteMask(*renderer, id);
}

void BloodRouter::OnCreateBlock(Ref<BaseItemView> view) {
    if (const auto block = view.As<BlockView>()) {
        MaskBlock(*block);
    } else if (view.As<SyringeView>() || view.As<FirearmView>() || view.As<MeleeWeaponView>()) {
        // Without a renderer no id is used up.
        MaskWithNextId(view->Get<engine::SpriteRenderer>());
    }
}

void BloodRouter::OnCreatedPiece(Ref<PieceView> piece) { MaskWithNextId(piece->Get<engine::SpriteRenderer>()); }

void BloodRouter::OnCreate(Ref<BloodDecal> decal) {
    SpriteMaskController::ApplyToBlood(*decal->Get<engine::SpriteRenderer>(), GetBloodId(decal->BloodType, *decal));
}
