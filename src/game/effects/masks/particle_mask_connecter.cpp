/*
 * Gives a mark the stencil id of whatever it landed on, so that it shows only there. Init sorts
 * out blocks, brains and other surfaces, and OnStart handles melee weapons by looking at the
 * parents. The binding itself runs in routines some frames later, once ids and parents have
 * settled. Separately, JoinRoom and FollowReuse keep isInit up to date, and while it is set
 * OnFrame snaps the mark to whole units.
 */
#include "game/effects/masks/particle_mask_connecter.h"

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/masks/brain_view.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "game/entities/room/border_views.h"
#include "game/interaction/items/weapon_view.h"

namespace {

// By then a decal has taken the id that it chooses for itself, which the surface's id has to replace.
constexpr int kSettleFrames = 2;
constexpr float kReuseWatchSeconds = 0.25f;

// Measures to each block's position, not its edge. The list must not be empty, and of equally near
// blocks the first wins.
Ref<BlockView> NearestBlock(const BlockView& root, Vec2 point) {
    return std::ranges::min(root.GetAllInChildren<BlockView>(), {},
                            [point](Ref<BlockView> block) { return engine::Distance(block->Position(), point); });
}

}  // namespace

void ParticleMaskConnecter::Init(Ref<SceneObject> point) {
    if (!point || !Object().IsActive()) return;
    // Blocks carry their own BloodId, so they need neither the brain's id nor a search for a
    // surface.
    if (point->GetInParent<BlockView>()) {
        StartRoutineToItsEnd([this] { return BindToBlock(); });
        return;
    }
    // Comes before the search, because it gives the brain's renderer the stencil material that
    // FindSurface looks for.
    if (engine::Contains(point->Name, "Brain")) MaskBrain(*point);

    const Ref<engine::SpriteRenderer> surface = FindSurface(*point);
    if (!surface) return;
    // The check for a piece below asks about this object, so it has to be under its surface by
    // then.
    Object().SetParent(surface->Object());

    const bool isOnWeapon = engine::Contains(point->Name, "Syringe") || point->Get<FirearmView>();
    if (isOnWeapon || PieceView::IsWithinPiece(Object()) || _brainId != 0) {
        StartRoutineToItsEnd([this, surface] { return BindTo(surface); });
    }
}

void ParticleMaskConnecter::SetPosition() {
    // (2.4, -0.7) becomes (2, -1). The snapped value is remembered, so OnFrame stays idle until
    // something moves the mark again.
    _lastLocalPosition = engine::SnapToGrid(Object().LocalPosition(), Vec2(1.0f));
    Object().SetLocalPosition(*_lastLocalPosition);
}

bool ParticleMaskConnecter::IsStencilMaskMaterial(const engine::Material* material) {
    return material && material->Shader().Stencil != engine::StencilRole::None;
}

void ParticleMaskConnecter::OnCreate() {
    StartRoutineToItsEnd([this] { return JoinRoom(); });
}

void ParticleMaskConnecter::OnStart() {
    StartRoutineToItsEnd([this] { return BindToMeleeWeapon(); });
}

void ParticleMaskConnecter::OnFrame() {
    // An empty _lastLocalPosition differs from every position, so the first frame after joining
    // snaps.
    if (isInit && Object().LocalPosition() != _lastLocalPosition) SetPosition();
}

void ParticleMaskConnecter::MaskBrain(SceneObject& brain) {
    auto& view = brain.GetOrAdd<BrainView>();
    view.UpdateBrainID();
    _brainId = view.BrainId();
    if (const auto renderer = brain.Get<engine::SpriteRenderer>()) {
        SpriteMaskController::ApplySpriteMask(*renderer, _brainId);
    }
}

Ref<engine::SpriteRenderer> ParticleMaskConnecter::FindSurface(const SceneObject& point) const {
    for (const auto& renderer : point.GetAllInChildren<engine::SpriteRenderer>()) {
        // The mark may already hang under the point with a stencil material of its own, and must
        // not be taken for its own surface.
        if (IsStencilMaskMaterial(renderer->Material.get()) && !renderer->Object().IsWithin(Object())) return renderer;
    }
    return {};
}

Routine ParticleMaskConnecter::BindTo(Ref<engine::SpriteRenderer> surface) {
    co_await engine::Frames(kSettleFrames);
    // Read after the wait, when the surface may be gone. Then there is no id and the mark keeps
    // its material.
    const std::optional<int> id = SpriteMaskController::StencilIdOf(surface);
    if (const auto mark = Get<engine::SpriteRenderer>(); mark && id) SpriteMaskController::ApplyToBlood(*mark, *id);
}

// A welded figure collides as its root, so the block that was really hit is found once the mark is in place.
Routine ParticleMaskConnecter::BindToBlock() {
    co_await engine::NextFrame();
    const Ref<engine::SpriteRenderer> mark = Get<engine::SpriteRenderer>();
    const Ref<BlockView> root = GetInParent<BlockView>();
    if (!mark || !root) co_return;

    const Ref<BlockView> block = NearestBlock(*root, Position());
    if (block != root) Object().SetParent(block->Object());
    SpriteMaskController::ApplyToBlood(*mark, block->BloodId);
}

Routine ParticleMaskConnecter::BindToMeleeWeapon() {
    co_await engine::NextFrame();
    const Ref<MeleeWeaponView> weapon = GetInParent<MeleeWeaponView>();
    if (!weapon) co_return;
    // BindTo adds its own wait, so the id arrives three frames after the start.
    StartRoutineToItsEnd([this, surface = weapon->Get<engine::SpriteRenderer>()] { return BindTo(surface); });
}

Routine ParticleMaskConnecter::JoinRoom() {
    co_await engine::Frames(kSettleFrames);
    const Ref<BloodDecal> decal = Get<BloodDecal>();
    // A decal that is outside the room at this moment never subscribes, and so never snaps.
    if (!decal || !IsInRoom()) co_return;
    decal->Appeared.Add(this, [this] { StartRoutineToItsEnd([this] { return FollowReuse(); }); });
    isInit = true;
}

// The decal appears before it is hung under its new surface.
Routine ParticleMaskConnecter::FollowReuse() {
    for (float elapsed = 0.0f; elapsed < kReuseWatchSeconds; elapsed += Time::Delta()) {
        // Asked anew each frame, so a decal reused on a body stops snapping and one reused in the
        // room starts.
        isInit = IsInRoom();
        co_await engine::NextFrame();
    }
}

bool ParticleMaskConnecter::IsInRoom() const { return GetInParent<RoomView>() != nullptr; }
