#pragma once

#include "game/shell/router.h"
#include "game/shell/window.h"

class BaseItemView;
class Bomb;
class CameraControls;

// Starts each spawned bomb at its template's power, and shakes the camera when it goes off.
class BombRouter : public IRouter {
public:
    void Init() override;

private:
    void OnAdded(Ref<BaseItemView> view);
    void OnExploded(Ref<Bomb> bomb);

    Ref<CameraControls> _cameraControls;
};

class BombWindow : public AbstractWindowUi {};
