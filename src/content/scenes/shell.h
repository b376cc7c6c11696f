#pragma once

namespace content {

// The configuration asset and the platform adapter.
void DefineShellAssets();
// The shell's controllers and windows, without an entry point.
void AddShell();

}  // namespace content
