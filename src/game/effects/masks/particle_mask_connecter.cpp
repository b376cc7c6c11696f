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

}  // namespace

void ParticleMaskConnecter::Init(Ref<SceneObject> point) {
    if (!point || point->GetInParent<BlockView>()) return;
    if (engine::Contains(point->Name, "Brain")) MaskBrain(*point);

    const Ref<engine::SpriteRenderer> surface = FindSurface(*point);
    if (!surface) return;
    Object().SetParent(surface->Object());

    const bool isOnWeapon = engine::Contains(point->Name, "Syringe") || point->Get<FirearmView>();
    const bool binds = isOnWeapon || PieceView::IsWithinPiece(Object()) || _brainId != 0;
    if (binds && Object().IsActive()) StartRoutine(BindTo(surface));
}

void ParticleMaskConnecter::SetPosition() {
    _lastLocalPosition = engine::SnapToGrid(Object().LocalPosition(), Vec2(1.0f));
    Object().SetLocalPosition(*_lastLocalPosition);
}

bool ParticleMaskConnecter::IsStencilMaskMaterial(const engine::Material* material) {
    return material && material->Shader().Stencil != engine::StencilRole::None;
}

void ParticleMaskConnecter::OnCreate() { StartRoutine(JoinRoom()); }

void ParticleMaskConnecter::OnStart() { StartRoutine(BindToBlockOrWeapon()); }

void ParticleMaskConnecter::OnFrame() {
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
        if (IsStencilMaskMaterial(renderer->Material.get()) && !renderer->Object().IsWithin(Object())) return renderer;
    }
    return {};
}

Routine ParticleMaskConnecter::BindTo(Ref<engine::SpriteRenderer> surface) {
    co_await engine::Frames(kSettleFrames);
    const std::optional<int> id = SpriteMaskController::StencilIdOf(surface);
    if (const auto mark = Get<engine::SpriteRenderer>(); mark && id) SpriteMaskController::ApplyToBlood(*mark, *id);
}

Routine ParticleMaskConnecter::BindToBlockOrWeapon() {
    const Ref<engine::SpriteRenderer> mark = Get<engine::SpriteRenderer>();
    if (!mark) co_return;
    if (const auto block = GetInParent<BlockView>()) SpriteMaskController::ApplyToBlood(*mark, block->BloodId);

    co_await engine::NextFrame();
    if (const auto weapon = GetInParent<MeleeWeaponView>()) StartRoutine(BindTo(weapon->Get<engine::SpriteRenderer>()));
}

Routine ParticleMaskConnecter::JoinRoom() {
    co_await engine::Frames(kSettleFrames);
    const Ref<BloodDecal> decal = Get<BloodDecal>();
    if (!decal || !IsInRoom()) co_return;
    decal->Appeared.Add(this, [this] { StartRoutine(FollowReuse()); });
    isInit = true;
}

// The decal appears before it is hung under its new surface.
Routine ParticleMaskConnecter::FollowReuse() {
    for (float elapsed = 0.0f; elapsed < kReuseWatchSeconds; elapsed += Time::Delta()) {
        isInit = IsInRoom();
        co_await engine::NextFrame();
    }
}

bool ParticleMaskConnecter::IsInRoom() const { return GetInParent<RoomView>() != nullptr; }
