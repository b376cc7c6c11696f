/*
 * Shows a marker in two ways: as a disc sprite, set up at the start and kept in step with colour
 * and size in each frame, and as gizmos. The gizmos begin with the marker's own circles.
 * OnDrawGizmos then searches the NoobAnimator above it for the entry whose targetPoint is this
 * very object, and DrawLimbGizmos adds that limb's radius, the line to it and its reach. The
 * marker keeps no link to its limb, so one without a matching entry draws just its own shapes.
 */
#include "game/characters/animation/posing/noob_target_gizmos.h"

#include "engine/render/gizmos.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/characters/animation/posing/noob_animator.h"

namespace Gizmos = engine::Gizmos;

namespace {

constexpr int kDiscPixels = 64;
constexpr float kDiscRadius = 30.0f;
constexpr int kThumbnailPixels = 16;
constexpr int kTopSortingOrder = 32767;

constexpr float kHaloScale = 1.5f;
constexpr float kHaloAlpha = 0.3f;
constexpr float kBareRadiusAlpha = 0.1f;
constexpr float kReachAlpha = 0.2f;
constexpr float kArrowHeadLength = 0.3f;
constexpr float kArrowHeadAngle = 150.0f;

// Expects a direction of length 1; any other length would scale the shaft.
void DrawArrow(Vec2 from, Vec2 direction, float length) {
    const Vec2 tip = from + direction * length;
    Gizmos::Line(from, tip, Gizmos::kYellow);
    for (const float angle : {kArrowHeadAngle, -kArrowHeadAngle}) {
        Gizmos::Line(tip, tip + engine::Rotated(-direction, angle) * kArrowHeadLength, Gizmos::kYellow);
    }
}

}  // namespace

Ref<engine::Sprite> NoobTargetGizmos::CreateCircleSprite() {
    engine::Bitmap disc(kDiscPixels, kDiscPixels);
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            // The centre is at (32, 32), so the middle row is filled from x = 2 to x = 62 and an
            // empty rim remains around the disc.
            const bool isInside = engine::Distance(Vec2(x, y), Vec2(kDiscPixels / 2.0f)) <= kDiscRadius;
            if (isInside) disc.At(x, y) = engine::Rgba::From(engine::kWhite);
        }
    }
    return engine::CreateSprite(std::make_shared<engine::PixelTexture>(std::move(disc)), engine::kCenterPivot,
                                engine::kIconPixelsPerUnit);
}

std::shared_ptr<engine::PixelTexture> NoobTargetGizmos::SpriteToTexture2D(Ref<engine::Sprite> sprite) {
    if (!sprite || !sprite->Texture) return {};
    // Each thumbnail pixel takes a single source pixel, without blending. For a sprite of 64 by 64
    // the stride is 4, so (3, 5) reads (12, 20), and the last index, 15, reads 60, still inside
    // the sprite.
    const Vec2 stride = sprite->PixelSize() / static_cast<float>(kThumbnailPixels);
    engine::Bitmap thumbnail(kThumbnailPixels, kThumbnailPixels);
    for (int y = 0; y < kThumbnailPixels; ++y) {
        for (int x = 0; x < kThumbnailPixels; ++x) {
            const Vec2 source = Vec2(x, y) * stride;
            thumbnail.At(x, y) =
                engine::Rgba::From(sprite->PixelAt(static_cast<int>(source.x), static_cast<int>(source.y)));
        }
    }
    return std::make_shared<engine::PixelTexture>(std::move(thumbnail));
}

void NoobTargetGizmos::OnDrawGizmos() {
    // Drawn before the showGizmos check, so a selected marker keeps its halo even with the other
    // gizmos off.
    if (IsSelected) Gizmos::WireCircle(Position(), kHaloScale * targetSize, targetColor.WithAlpha(kHaloAlpha));
    if (!showGizmos) return;
    Gizmos::WireCircle(Position(), targetSize, targetColor);
    if (showCross) Gizmos::Cross(Position(), targetSize, targetColor);

    const Ref<NoobAnimator> animator = GetInParent<NoobAnimator>();
    if (!animator) return;
    for (const LimbIKData& limb : animator->_limbIKData) {
        // Stops at the first match, so a marker shared by several entries shows only the first of
        // those limbs.
        if (limb.targetPoint.Get() == &Object() && limb.limbTransform) return DrawLimbGizmos(*animator, limb);
    }
}

void NoobTargetGizmos::OnFrame() {
    if (!spriteRenderer) return;
    spriteRenderer->Color = targetColor;
    // The gizmos use targetSize as a radius, while the scale spans the whole disc: 0.5 gives a
    // scale of 1.
    Object().SetLocalScale(2.0f * targetSize);
}

void NoobTargetGizmos::SetupSpriteRenderer() {
    // Reuses a renderer that the object already has, but overwrites its sprite, colour and
    // sorting.
    spriteRenderer = Object().GetOrAdd<engine::SpriteRenderer>();
    spriteRenderer->Sprite = CreateCircleSprite();
    spriteRenderer->Color = targetColor;
    spriteRenderer->SortingLayer = "Default";
    spriteRenderer->SortingOrder = kTopSortingOrder;
}

void NoobTargetGizmos::DrawLimbGizmos(const NoobAnimator& animator, const LimbIKData& limb) const {
    const Vec2 centre = limb.limbTransform->Position();
    const float radius = NoobAnimator::GetLimbRadius(*limb.limbTransform);
    Gizmos::WireCircle(centre, radius + limb.additionalRadius, targetColor.WithAlpha(kHaloAlpha));
    // Without an additional radius this circle would coincide with the one above, so it is left
    // out.
    if (limb.additionalRadius > 0.0f) Gizmos::WireCircle(centre, radius, targetColor.WithAlpha(kBareRadiusAlpha));
    Gizmos::Line(centre, Position(), targetColor);

    // Reach plays no part while the limbs only aim, so its circle and arrow are left out.
    if (!animator.enableInverseKinematics) return;
    Gizmos::WireCircle(centre, animator.maxReachDistance, Gizmos::kYellow.WithAlpha(kReachAlpha));
    // As long as the reach, not the distance to the marker, so the tip lies on the reach circle.
    DrawArrow(centre, engine::Normalized(Position() - centre), animator.maxReachDistance);
}
