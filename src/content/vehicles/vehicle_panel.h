#pragma once

namespace content {

// The controls of a driven vehicle, and the camera's tracker. Call it after the interface that driving hides is built.
void AddVehiclePanel();

}  // namespace content
