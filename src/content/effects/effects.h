#pragma once

namespace content {

// The sounds, and the templates of blood, debris, pieces, soot, cracks and the parameter particles.
void DefineEffects();
// The effects' controllers, the cracks of the backdrop, and the bloom and pixel cameras. After the main camera.
void AddEffects();

}  // namespace content
