#pragma once

#include <string_view>

class HumonoidController;

namespace content {

// Builds the six limbs as children of the controller's object, hinges them together and enters them in its table.
// `look` is the folder of their sprites.
void AddLimbs(HumonoidController& character, std::string_view look);

}  // namespace content
