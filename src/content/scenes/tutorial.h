#pragma once

namespace content {

// The television that the first run finds in the room.
void DefineTutorial();

}  // namespace content
