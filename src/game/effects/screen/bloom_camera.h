#pragma once

#include <memory>

#include "game/prelude.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace engine::ui {
class RawImage;
}

// Makes what the camera on its object sees glow: it is drawn small, blurred, and laid over the screen.
class BloomCamera : public Component {
public:
    Ref<ui::RawImage> _target;
    // Both may be missing.
    std::shared_ptr<engine::Material> _blurMat;
    std::shared_ptr<engine::Material> _addMat;
    int _downsample = 2;
    int _iterations = 3;
    // In world units.
    float _radiusUnits = 1.0f;
    float _alpha = 1.0f;
    Color _tint;
    float _gain = 1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    using Texture = std::shared_ptr<engine::RenderTexture>;

    void OnLateFrame() override;

    int Downsample() const { return std::max(_downsample, 1); }
    void EnsureRTs();
    void SetupRawImage();
    void Blur();
    void Composite();

    Ref<engine::Camera> _baseCam;
    Ref<engine::Camera> _camera;
    Texture _rtSrc;
    Texture _rtA;
    Texture _rtB;
};
