#pragma once

#include "game/prelude.h"

// Somewhere in an entity's hierarchy: shows a mark while the player turns the entity.
class CrosshairView : public Component {
public:
    Ref<SceneObject> _image;

    void TurnOn() { Show(true); }
    void TurnOff() { Show(false); }

    void OnStart() override { TurnOff(); }

private:
    void Show(bool isShown) {
        if (_image) _image->SetActive(isShown);
    }
};
