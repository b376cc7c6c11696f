#pragma once

namespace content {

// The blades, the bat and the digging tools.
void DefineMeleeWeapons();

}  // namespace content
