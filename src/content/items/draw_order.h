#pragma once

// Who is drawn over whom, and so who is picked first. A surface's blood mask takes the order just above it, so
// neighbouring sprites that carry one keep two apart.
namespace content::DrawOrder {

// On the sorting layer "Background".
inline constexpr int kBackdrop = 0;
inline constexpr int kCracks = 5;
inline constexpr int kFixtures = 10;
inline constexpr int kLight = 15;

// On "Default". Each kind may use the orders up to the next one.
inline constexpr int kBorders = -10;
inline constexpr int kBlocks = 0;
inline constexpr int kPieces = 6;
inline constexpr int kVehicles = 10;
// Behind the characters, so that the part of a blade or needle that is in a limb is hidden.
inline constexpr int kBlades = 30;
inline constexpr int kCharacters = 40;
inline constexpr int kGuns = 70;

// In front of all these come the layers "Decal" (blood), "Effects" (particles, flashes) and "Foreground".

}  // namespace content::DrawOrder
