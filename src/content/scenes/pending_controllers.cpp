/*
 * Adds a controller, on a new object named after its type, unless the scene already has one,
 * active or not.
 */
#include "content/scenes/pending_controllers.h"

#include "game/war_ai/ai_controller.h"

namespace content {
namespace {

template <typename T>
void AddIfMissing() {
    if (!engine::Find<T>(Inactive::Include)) engine::CreateObject(engine::ClassName(typeid(T))).Add<T>();
}

}  // namespace

void AddPendingControllers() { AddIfMissing<AiController>(); }

}  // namespace content
