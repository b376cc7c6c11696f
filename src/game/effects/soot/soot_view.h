#pragma once

#include <vector>

#include "game/prelude.h"

// The trigger of an explosion that leaves soot on each entity and floor that it touches.
class SootView : public Component {
public:
    // With the object that was touched, the point of the mark, and the radius of the blast.
    Event<Ref<SceneObject>, Vec2, float> TriggerEntered;

    void UpdateBomb(Vec2 position, float explosionRadius);

    void OnCreate() override;
    void OnTriggerBegin(Ref<engine::Collider> other) override;

private:
    float _explosionRadius = 0.0f;
    Vec2 _bombPosition{};
    // An object of several colliders enters several times.
    std::vector<Ref<SceneObject>> _touched;
};
