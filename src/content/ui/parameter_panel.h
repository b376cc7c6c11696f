#pragma once

namespace content {

// The templates of its rows.
void DefineParameterPanel();
// On a canvas of its own, over the main interface.
void AddParameterPanel();

}  // namespace content
