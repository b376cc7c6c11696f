#pragma once

#include <memory>

#include "game/prelude.h"

struct LimbIKData;
class NoobAnimator;

namespace engine {
class PixelTexture;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The marker of a posed limb: a coloured disc, whose gizmos show the limb's radius and reach.
class NoobTargetGizmos : public Component {
public:
    Color targetColor = engine::kRed;
    float targetSize = 0.5f;
    bool showGizmos = true;
    bool showCross = true;
    // Adds a halo to the gizmos.
    bool IsSelected = false;
    Ref<engine::SpriteRenderer> spriteRenderer;

    static Ref<engine::Sprite> CreateCircleSprite();
    // A thumbnail of 16 by 16 pixels; none without a sprite.
    static std::shared_ptr<engine::PixelTexture> SpriteToTexture2D(Ref<engine::Sprite> sprite);
    void UpdateHierarchyIcon() const {}

    void OnStart() override { SetupSpriteRenderer(); }
    void OnDrawGizmos() override;

private:
    void OnFrame() override;

    void SetupSpriteRenderer();
    void DrawLimbGizmos(const NoobAnimator& animator, const LimbIKData& limb) const;
};
