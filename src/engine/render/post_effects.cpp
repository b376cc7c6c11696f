/*
 * Blit checks its textures and appends a step that holds its own copy of the material, so later
 * changes to the caller's material do not reach the step.
 */
#include "engine/render/post_effects.h"

namespace engine {

void Blit(std::shared_ptr<RenderTexture> source, std::shared_ptr<RenderTexture> target, const Material* material,
          int pass) {
    if (!source || !target || source == target) throw std::invalid_argument("Blit needs two different textures");
    State<PostEffectQueue>().Steps.push_back({.Target = std::move(target),
                                              .Source = std::move(source),
                                              .Material = material ? *material : Material(),
                                              .Pass = pass});
}

}  // namespace engine
