#pragma once

namespace content {

inline constexpr const char* kSandboxScene = "Sandbox";

// The game itself: the room, the screen and every controller.
void DefineSandboxScene();

}  // namespace content
