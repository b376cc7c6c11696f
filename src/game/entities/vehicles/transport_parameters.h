#pragma once

#include <vector>

#include "game/entities/parameters/entity_parameters.h"

namespace Game::Core {

// The parameters of a vehicle. They keep its parts from colliding with one another, and turn it round part by part,
// so that its joints and motors go on working.
class TransportParameters : public EntityParameters {
public:
    // The root, what hangs below it and what is jointed to any of that, breadth first.
    static std::vector<Ref<SceneObject>> GetAllCarParts(SceneObject& root);

    void OnStart() override;

protected:
    void ApplyScale(float v) override;
    void ApplyFlipHorizontal(float v) override;
};

}  // namespace Game::Core
