#pragma once

#include <string>

#include "game/prelude.h"

// For the log: "Stone(Clone)3 (BlockView)", or nothing for what is missing.
inline std::string Describe(const Component* component) {
    return component ? component->Name() + " (" + engine::ClassName(typeid(*component)) + ")" : std::string();
}

inline std::string Describe(const engine::Asset* asset) {
    return asset ? asset->Name + " (" + engine::ClassName(typeid(*asset)) + ")" : std::string();
}
