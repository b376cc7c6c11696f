/*
 * Turns a touch into the press of one parameter on the touched entity. Delete and Freeze then ask
 * GrabbedController for their sound, while Activate asks for none.
 */
#include "game/interaction/tools/parameter_tools.h"

#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/entities/parameters/entity_parameters.h"

using namespace Game::Core;

namespace {

// Passes a missing entity on as null, so that one check in each tool covers both no entity and an
// entity without parameters.
Ref<EntityParameters> ParametersOf(Ref<PhysicalEntity2D> entity) {
    return entity ? entity->Get<EntityParameters>() : nullptr;
}

}  // namespace

void DeleteGrabbed::Grab(Ref<PhysicalEntity2D> entity2D) {
    const Ref<EntityParameters> parameters = ParametersOf(entity2D);
    // Returns before the sound, so a touch that presses nothing is silent.
    if (!parameters) return;
    Log::Error("DELETE ");
    parameters->Press(ParamKey::kDelete);
    GrabbedController::Instance()->PlayAudio(ToolModeType::Delete);
}

void FreezeGrabbed::Grab(Ref<PhysicalEntity2D> entity2D) {
    const Ref<EntityParameters> parameters = ParametersOf(entity2D);
    if (!parameters) return;
    parameters->Press(ParamKey::kFreeze);
    GrabbedController::Instance()->PlayAudio(ToolModeType::Freeze);
}

void ActivateGrabbed::Grab(Ref<PhysicalEntity2D> entity2D) {
    if (const Ref<EntityParameters> parameters = ParametersOf(entity2D)) parameters->Press(ParamKey::kActivate);
}

void GrabbedController::PlayAudio(ToolModeType type) const {
    // Searches the entries by key, and the first match wins if a type is listed twice.
    const auto entry = std::ranges::find(_datasByTypes, type, &KeyValue<ToolModeType, GrabbedData>::Key);
    const auto sounds = Game::Audio::SoundManager::Instance();
    if (entry != _datasByTypes.end() && sounds) sounds->Play2D(entry->Value.Sound);
}
