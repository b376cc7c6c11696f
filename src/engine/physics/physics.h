#pragma once

// The whole physics interface, for source files. Headers forward-declare what they need.
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/settings.h"
