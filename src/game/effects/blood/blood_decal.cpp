/*
 * Gives a stain its look and place, then spreads it to the blocks. Creation picks a random tint;
 * the start announces the stain, turns it, snaps it to the pixel grid and launches the copying,
 * which does its work a frame later. The optimization controller knows the stain from its creation
 * to its destruction.
 */
#include "game/effects/blood/blood_decal.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/flesh/flesh.h"
#include "game/constructions/blocks/block_view.h"
#include "game/effects/blood/blood_controller.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/entities/room/background_window.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kMostQuarterTurns = 4;

// Rounds up, not to the nearest: at 10 pixels per unit, 0.11 becomes 0.2 and -0.11 becomes -0.1.
Vec2 UpToPixel(Vec2 point) { return glm::ceil(point * engine::kSpritePixelsPerUnit) / engine::kSpritePixelsPerUnit; }

}  // namespace

void BloodDecal::OnCreate() {
    _spriteRenderer = Get<engine::SpriteRenderer>();
    if (_spriteRenderer && !colorGradient.IsEmpty()) _spriteRenderer->Color = colorGradient.Evaluate(Random::Value());
    OptimizationController::RegisterBloodDecal(this);
}

void BloodDecal::OnStart() {
    // BloodRouter answers this event by giving the stain the stencil id of its surface.
    BloodController::Instance()->Create(this);
    Object().SetLocalAngle(90.0f * static_cast<float>(Random::Range(0, kMostQuarterTurns + 1)));
    SnapToPixels();
    StartRoutineToItsEnd([this] { return CopyOntoBlocks(); });
}

void BloodDecal::OnDestroy() { OptimizationController::UnregisterBloodDecal(this); }

void BloodDecal::Appear() {
    _fadeIn.Start(*this, _spriteRenderer, kFadeSeconds);
    Appeared.Raise();
}

// A body takes its own grid along; anything else keeps to that of the world.
void BloodDecal::SnapToPixels() {
    const Ref<SceneObject> parent = Object().Parent();
    const Vec2 origin = parent && !parent->Get<engine::RigidBody>() ? parent->Position() : Vec2();
    // Rounds the sum and then takes the origin off again. At 10 pixels per unit, a parent at 0.25
    // and a local 0.11 give 0.36, rounded to 0.4, so the local position becomes 0.15.
    Object().SetLocalPosition(UpToPixel(Object().LocalPosition() + origin) - origin);
}

// Each block gets one copy in its life, which it hands on to its pieces.
Routine BloodDecal::CopyOntoBlocks() {
    co_await engine::NextFrame();
    if (GetInParent<class Flesh>()) co_return;

    for (const auto& [id, block] : BloodController::Instance()->BlocksById) {
        // The block's own id doubles as the mark that it has its copy: it is added below, and
        // later stains then pass the block over.
        if (!block || block->IsMarkedForDestruction() || std::ranges::count(block->AvailableMasks(), id) > 0) continue;
        const Ref<engine::SpriteRenderer> copy = BackgroundWindow::CreateMask(_spriteRenderer);
        copy->Object().SetParent(block->Object());
        SpriteMaskController::ApplyToBlood(*copy, id);
        block->AddAvailableMask(id);
    }
}
