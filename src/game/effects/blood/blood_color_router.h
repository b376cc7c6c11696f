#pragma once

#include <vector>

#include "game/shell/router.h"

class BaseItemView;

namespace engine {
class Sprite;
}

// What blood and bits of flesh look like with the green-blood option.
class BloodColorSO : public engine::Asset {
public:
    static constexpr std::string_view kPath = "BloodColorSO";

    engine::Color Color = engine::kGreen;
    std::vector<Ref<engine::Sprite>> Sprites;
};

// While the configuration asks for green blood, recolours all new blood and spawns characters without organs.
class BloodColorRouter : public IRouter {
public:
    // The effect whose sprites are swapped.
    static constexpr std::string_view kFleshBitsName = "Flesh Broke Particles";

    void Init() override;

private:
    void UpdateConfig();
    void OnCreated(Ref<SceneObject> effect);
    void OnAdded(Ref<BaseItemView> view);

    Ref<BloodColorSO> _bloodColorSo;
    bool _isGreenBlood = false;
};
