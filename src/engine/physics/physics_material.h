#pragma once

#include <string>

namespace engine {

// How a surface rubs and bounces. Two that meet use the geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial {
    std::string Name{};
    float Friction = 0.4f;
    float Bounciness = 0.0f;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
