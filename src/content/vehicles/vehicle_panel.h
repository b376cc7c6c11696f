#pragma once

namespace content {

// The controls of a driven vehicle, and the camera's tracker.
void AddVehiclePanel();

}  // namespace content
