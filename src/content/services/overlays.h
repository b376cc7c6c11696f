#pragma once

namespace content {

// The templates of the pre-ad overlay, the offline overlay and the ad display.
void DefineOverlays();
void AddReviewPrompt();

}  // namespace content
