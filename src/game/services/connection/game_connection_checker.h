#pragma once

#include "engine/animation/easing.h"
#include "game/services/connection/reachable_and_web_connection_checker.h"
#include "game/shell/router.h"

namespace engine::ui {
class Button;
}

namespace Sources::ZentroPresenter {

// Stops the game behind an overlay while the device has no network. It runs on real time, and survives scene changes.
class GameConnectionChecker : public Component {
public:
    static constexpr const char* kTemplatePath = "GameConnectionChecker";

    Ref<SceneObject> _content;
    // Checks again at once.
    Ref<engine::ui::Button> _exitMenu;
    float _delayCheck = 3.0f;
    float _animationDuration = 0.3f;

    void FixConnection();

    static float EaseOutBack(float t) { return engine::Eased(engine::Ease::OutBack, t); }
    static float EaseInBack(float t) { return engine::Eased(engine::Ease::InBack, t); }

private:
    void OnStart() override;
    void OnLateFrame() override;

    Routine WatchReachability();
    void OnConnected();
    void OnDisconnected();
    Routine Hide();
    Routine AnimateScale(Vec2 target, float (*easing)(float));

    ReachableAndWebConnectionChecker _connectionChecker;
    bool _connectionLost = false;
};

}  // namespace Sources::ZentroPresenter

// Puts the offline overlay into the scene.
class ConnectionRouter : public IRouter {
public:
    void Init() override;

private:
    Ref<engine::Template> _template;
};
