/*
 * Adds a power slider that starts at the template's multiplier, and passes its value on as the one
 * the explosion uses. Without a bomb it does nothing.
 */
#include "game/weapons/bombs/explosion_parametrs_handler.h"

#include "engine/render/sprite.h"
#include "game/entities/parameters/entity_parameters.h"
#include "game/weapons/bombs/bomb.h"

namespace {

// Times the template's power.
constexpr float kGreatestPower = 5.0f;

}  // namespace

void ExplosionParametrsHandler::EnsureDefaultsOnce() {
    if (!_bomb) return;
    // A slider that is already there keeps its range and value.
    if (!_entityParameters->Has(kPower)) {
        // A template multiplier of 2 gives a slider from 0 to 10 that starts at 2.
        _entityParameters->parameters.push_back(
            {.name = std::string(kPower),
             .type = Game::Core::EntityParamType::Slider,
             .range = {0.0f, kGreatestPower * _bomb->explosionMultiplier},
             .value = _bomb->explosionMultiplier,
             .initializeFromObject = true,
             .sprite = Resources::Load<engine::Sprite>("IconsEntityParameters/explosion-force")});
    }
    _bomb->ResetExplosionParameters();
    _entityParameters->SortParameters();
}

void ExplosionParametrsHandler::ApplySliderInternal(const Game::Core::EntityParam& parameter, float value) {
    if (_bomb && parameter.name == kPower) _bomb->UpdateExplosionMultiplier(value);
}
