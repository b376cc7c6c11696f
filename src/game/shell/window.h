#pragma once

#include "game/prelude.h"

// A panel that routers reach through UiController::GetWindow.
class AbstractWindowUi : public Component {
public:
    // Once at start-up, before any router's Init; on inactive windows too.
    virtual void Init() {}
};
