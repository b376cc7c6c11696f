#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"

namespace Sources::ZentroPresenter {

// Finds out whether the device's network really leads to the internet.
class ReachableAndWebConnectionChecker : public engine::Tracked {
public:
    static constexpr float TimeoutSeconds = 3.0f;

    static std::string PrimeUrl();

    // Calls exactly one of the two. Without any network it fails in its first step, and sends nothing.
    Routine Check(std::function<void()> success, std::function<void()> failed);
};

}  // namespace Sources::ZentroPresenter
