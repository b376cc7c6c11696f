#pragma once

#include <memory>

#include "game/weapons/syringes/syringe_entity_2d.h"

namespace engine {
class Material;
struct Shader;
}  // namespace engine

// Remembers how a limb looked before it turned to rainbow.
class RainbowAppliedTag : public Component {
public:
    std::shared_ptr<engine::Material> originalMaterial;
    engine::Layer originalLayer = engine::Layers::kDefault;
};

// Makes a character glow in pulsing rainbow colours; a second injection takes them off again.
class RainbowSyringe : public SyringeEntity2D {
public:
    // Both are optional.
    const engine::Shader* rainbowShader = nullptr;
    std::shared_ptr<engine::Material> rainbowMaterial;
    bool instancePerRenderer = true;
    std::string bloomLayerName = "Bloom";

    void OnInjectStart(Ref<PhysicalEntity2D> target) override;

private:
    void Apply(const std::vector<Ref<RagdollBalance>>& limbs) const;
};
