/*
 * Looks shaders up by name and keeps a material's values in an unsorted list searched by name.
 * Setters go through EditProperty, which adds a missing entry; getters go through FindProperty,
 * which leaves the list alone.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

const Shader* Shader::Find(std::string_view name) {
    const auto* found = std::ranges::find(Shaders::kAll, name, &Shader::Name);
    return found == Shaders::kAll.end() ? nullptr : *found;
}

bool Material::HasProperty(std::string_view name) const {
    // The id can be reported here while GetInt still gives 0, as no entry is made for it.
    return FindProperty(name) || (name == kStencilIdProperty && _shader->Stencil != StencilRole::None);
}

int Material::GetInt(std::string_view name) const {
    const Property* property = FindProperty(name);
    return property ? property->integer : 0;
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = FindProperty(name);
    return property ? property->vector : Vec4{};
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetInt(std::string_view name, int value) {
    Property& property = EditProperty(name);
    property.integer = value;
    // All four components are filled: after SetInt of 3, GetFloat gives 3.
    property.vector = Vec4(static_cast<float>(value));
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Property& property = EditProperty(name);
    // Only x reaches the integer.
    property.integer = RoundToInt(value.x);
    property.vector = value;
}

const Material::Property* Material::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    return found == _properties.end() ? nullptr : &*found;
}

Material::Property& Material::EditProperty(std::string_view name) {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    // The reference points into the vector, so it holds only until the next entry is added.
    return found == _properties.end() ? _properties.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace engine
