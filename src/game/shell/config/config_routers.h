#pragma once

#include "game/shell/router.h"
#include "game/shell/window.h"

// Publishes the base configuration, which gives the routers before it their first values.
class GlobalConfigRouter : public IRouter {
public:
    void Init() override;
};

// Keeps the world's gravity at the configured value.
class GravityRouter : public IRouter {
public:
    void Init() override;

private:
    void OnUpdateData();
};

class GlobalConfigWindow : public AbstractWindowUi {};

class SettingsRouter : public IRouter {
public:
    void Init() override {}
};

class SettingsWindow : public AbstractWindowUi {};
