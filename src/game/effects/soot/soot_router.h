#pragma once

#include "game/shell/router.h"
#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

class SootView;

// Announces the soot trigger of each new explosion.
class SootController : public SceneSingleton<SootController> {
public:
    Event<Ref<SootView>> Added;

    void Add(Ref<SootView> sootView) { Added.Raise(sootView); }
};

class SootWindow : public AbstractWindowUi {};

// Puts a mark of soot on every masked sprite that a blast touches.
class SootRouter : public IRouter {
public:
    static constexpr std::string_view kDecalPath = "Soot";

    void Init() override;

private:
    void PlaceMark(Ref<SceneObject> object, Vec2 point, float radius);

    Ref<engine::Template> _sootDecal;
};
