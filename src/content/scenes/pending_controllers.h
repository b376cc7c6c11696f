#pragma once

namespace content {

// Stand-ins for the controllers of features that have no content of their own yet.
void AddPendingControllers();

}  // namespace content
