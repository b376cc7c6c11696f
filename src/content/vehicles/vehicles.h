#pragma once

namespace content {

// The Buggy, the Tank and the Helicopter.
void DefineVehicles();

}  // namespace content
