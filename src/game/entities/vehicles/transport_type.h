#pragma once

namespace Game::UI {

// Decides which controls the vehicle panel shows.
enum class TransportType { Car, Tank, Helicopter };

}  // namespace Game::UI
