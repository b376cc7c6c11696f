#pragma once

namespace content {

// The timed events, their tiles, the overlays and the ad display.
void DefineServices();
// The event carousel and panel, analytics and the review prompt. After AddScreen.
void AddServices();

}  // namespace content
