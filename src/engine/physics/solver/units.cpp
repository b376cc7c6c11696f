/*
 * Logs a refused value together with the class and name of the component it was meant for.
 */
#include "engine/physics/solver/units.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine::physics {

void LogRefusal(const Component& component, std::string_view what) {
    Log::Error("[{}] Refused an impossible {} for \"{}\"", ClassName(typeid(component)), what, component.Name());
}

}  // namespace engine::physics
