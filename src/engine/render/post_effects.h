#pragma once

#include <memory>
#include <vector>

#include "engine/core/state.h"
#include "engine/render/material.h"

// Screen effects are chains of Camera::Render and Blit, asked for anew in each frame. The steps are only noted down,
// and carried out in order if that frame is drawn. The renderer follows which part of each texture holds anything, so
// an effect costs as much as the area that it covers, and nothing while its layer is empty.
namespace engine {

class Camera;
class RenderTexture;

// Replaces the target with the source, drawn through a pass of the material as it is now. None: a plain copy.
void Blit(std::shared_ptr<RenderTexture> source, std::shared_ptr<RenderTexture> target,
          const Material* material = nullptr, int pass = 0);

// The steps of the latest frame, for the renderer.
class PostEffectQueue : public System {
public:
    // With a camera or with a source.
    struct Step {
        std::shared_ptr<RenderTexture> Target;
        Ref<engine::Camera> Camera;
        std::shared_ptr<RenderTexture> Source;
        engine::Material Material{};
        int Pass = 0;
    };

    std::vector<Step> Steps;

    // They outlast their frame, so that a picture can be taken between two frames.
    void ReadInput() override { Steps.clear(); }
};

}  // namespace engine
