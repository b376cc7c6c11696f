#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/resources.h"
#include "engine/render/shader.h"

namespace engine {

using Vec4 = glm::vec4;

inline constexpr int kDefaultRenderQueue = 3000;
inline constexpr std::string_view kStencilIdProperty = "_StencilID";

// A shader and the values of its properties. Renderers share one by shared pointer; copy it to give one its own:
// `std::make_shared<Material>(*source)`.
class Material {
public:
    Material() = default;
    explicit Material(const engine::Shader& shader) : _shader(&shader) {}

    // Decides between renderers of the same sorting layer and order: the lower is drawn first.
    int RenderQueue = kDefaultRenderQueue;
    // Off for a stencil mask that lies over a sprite showing the same pixels: it only claims them for its marks.
    bool WritesColor = true;

    const engine::Shader& Shader() const { return *_shader; }

    // True for what has been set, and for "_StencilID" with either stencil shader.
    bool HasProperty(std::string_view name) const;
    // Zero for what has not been set.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

private:
    struct Property {
        std::string name;
        Vec4 vector{};
        int integer = 0;
    };

    const Property* FindProperty(std::string_view name) const;
    Property& EditProperty(std::string_view name);

    const engine::Shader* _shader = &Shaders::kSprite;
    std::vector<Property> _properties;
};

inline std::shared_ptr<Material> MakeMaterial(const Shader& shader) { return std::make_shared<Material>(shader); }

// A material among the Resources, such as "Materials/Rainbow".
class MaterialAsset : public Asset {
public:
    std::shared_ptr<engine::Material> Material;
};

}  // namespace engine
