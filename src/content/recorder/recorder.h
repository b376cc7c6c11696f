#pragma once

namespace content {

// The templates of the recorder's panel and of its markers.
void DefineRecorder();
// The recorder, and a canvas for its panel that stays when the main interface is hidden.
void AddRecorder();

}  // namespace content
