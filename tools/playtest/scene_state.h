#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

using Json = nlohmann::ordered_json;

// The answer to `state`: the clocks, the camera and every object. Two runs that went alike give the same.
Json SceneState();

}  // namespace playtest
