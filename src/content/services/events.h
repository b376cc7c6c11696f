#pragma once

#include "game/prelude.h"

namespace content {

// The tiles' layout, which the events' styles and the window both build on.
inline constexpr Vec2 kSmallTileSize{236.0f, 68.0f};
inline constexpr Vec2 kSmallIconSize{50.0f, 50.0f};
inline constexpr Vec2 kSmallIconPosition{-80.0f, 2.0f};
// Narrow enough for the panel to hold the tiles of every event and the one to come in a row on the narrowest screen.
inline constexpr Vec2 kFullTileSize{224.0f, 340.0f};
inline constexpr Vec2 kFullIconSize{196.0f, 196.0f};
inline constexpr Vec2 kFullIconPosition{0.0f, 48.0f};

void DefineTimedEvents();
void DefineEventTiles();
// The carousel at the top of the screen, and the panel that it opens.
void AddEventWindow();

}  // namespace content
