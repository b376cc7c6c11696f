#pragma once

namespace content {

// Defines every template, data asset and scene of the game for the running Application.
void DefineAll();

}  // namespace content
