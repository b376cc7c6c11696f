#pragma once

#include "game/prelude.h"

// A keyboard aid that pins the held figure to the grid.
class FigureGridSnapper : public Component {};
