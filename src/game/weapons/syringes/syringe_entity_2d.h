#pragma once

#include "game/weapons/blades/tool_entity.h"

// A tool that injects once, when it sticks in its target.
class SyringeEntity2D : public ToolEntity {};
