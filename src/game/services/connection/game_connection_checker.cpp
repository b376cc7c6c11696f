#include "game/services/connection/game_connection_checker.h"

#include "engine/ui/button.h"
#include "platform/device.h"

namespace Sources::ZentroPresenter {

void GameConnectionChecker::OnStart() {
    _content->SetLocalScale(0.0f);
    _content->SetActive(false);
    _exitMenu->Clicked.Add(this, &GameConnectionChecker::FixConnection);
    StartRoutine(WatchReachability());
    engine::KeepAcrossScenes(Object());
}

// Others stop and restore the time scale too (the overlay before an ad puts back what it saved): while the network is
// missing, none of them may start the game behind this overlay. The frame's game time is taken from the scale only
// at the start of the next frame, so whatever changed it in this one is undone in time.
void GameConnectionChecker::OnLateFrame() {
    if (!_connectionLost) {
        Rest();
        return;
    }
    if (Time::Scale() != 0.0f) Time::SetScale(0.0f);
}

void GameConnectionChecker::FixConnection() {
    StartRoutine(_connectionChecker.Check([this] { OnConnected(); },
                                          [] { Log::Warning("Подключение к интернету всё ещё отсутствует"); }));
}

// The device's word is enough here: only the button sends a request.
Routine GameConnectionChecker::WatchReachability() {
    while (true) {
        co_await engine::RealSeconds(_delayCheck);
        if (platform::Device().IsReachable()) {
            OnConnected();
        } else {
            OnDisconnected();
        }
    }
}

void GameConnectionChecker::OnConnected() {
    _connectionLost = false;
    Time::SetScale(1.0f);
    if (_content->IsActiveSelf()) StartRoutine(Hide());
}

void GameConnectionChecker::OnDisconnected() {
    if (std::exchange(_connectionLost, true)) return;
    Wake();
    _content->SetActive(true);
    Time::SetScale(0.0f);
    StartRoutine(AnimateScale(Vec2(1.0f), EaseOutBack));
}

Routine GameConnectionChecker::Hide() {
    co_await AnimateScale(Vec2(0.0f), EaseInBack);
    // Had the network gone again meanwhile, the game would stand still with nothing to say why.
    if (!_connectionLost) _content->SetActive(false);
}

Routine GameConnectionChecker::AnimateScale(Vec2 target, float (*easing)(float)) {
    const Vec2 start = _content->LocalScale();
    for (float elapsed = 0.0f; elapsed < _animationDuration;) {
        elapsed += Time::RealDelta();
        _content->SetLocalScale(engine::Lerp(start, target, easing(elapsed / _animationDuration)));
        co_await engine::NextFrame();
    }
    _content->SetLocalScale(target);
}

}  // namespace Sources::ZentroPresenter

void ConnectionRouter::Init() {
    _template = Resources::Require<engine::Template>(Sources::ZentroPresenter::GameConnectionChecker::kTemplatePath);
    _template->Instantiate();
}
