#pragma once

// The engine's everyday vocabulary, for the game and its content. Anything rarer is written with `engine::`.

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

using engine::Color;
using engine::Component;
using engine::Event;
using engine::Inactive;
using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace engine::ui {}

namespace Log = engine::Log;
namespace Random = engine::Random;
namespace Resources = engine::Resources;
namespace Time = engine::Time;
namespace ui = engine::ui;
