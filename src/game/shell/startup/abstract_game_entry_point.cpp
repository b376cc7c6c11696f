/*
 * Runs a scene's start as one routine, in which each step can count on those before it. The scene
 * controller and the save mediator are created only when a search finds none, so those that
 * survived from an earlier scene are used again. Windows are registered and initialised before the
 * first router starts. The routers are kept in a member, so that disabling the component can call
 * Exit on them.
 */
#include "game/shell/startup/abstract_game_entry_point.h"

#include "game/services/remote_config/firebase_remote_config_manager.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/loop/warm_start_controller.h"
#include "game/shell/save/sdk_mediator.h"
#include "game/shell/startup/scene_controller.h"
#include "game/shell/ui_controller.h"

void AbstractGameEntryPoint::OnStart() { _start = StartRoutine(StartGame()); }

Routine AbstractGameEntryPoint::StartGame() {
    InitSceneController();
    InitRemoteConfig();
    InitSDKMediator();
    InitWindows();
    if (!staggerRouterInit) {
        InitRouter();
        co_return;
    }
    co_await engine::Frames(delayFramesBeforeRouters);
    co_await InitRouterStaggered();
}

void AbstractGameEntryPoint::InitSceneController() {
    if (engine::Find<SceneController>()) return;
    SceneObject& object = engine::CreateObject("SceneController");
    object.Add<SceneController>();
    object.Add<WarmStartController>();
}

void AbstractGameEntryPoint::InitRemoteConfig() {
    const Ref<GlobalConfigSO> config = GlobalConfigSO::Load();
    // Without the config asset, or with server loading switched off, the remote service is not set
    // up from here.
    if (!config || !config->Data->IsLoadFromServer) return;
    FirebaseRemoteConfigManager::EnsureInitialized();
    FirebaseRemoteConfigManager::RegisterOnConfigUpdated(this, [this] { OnRemoteConfigUpdated(); });
    // The service may have been ready before the handler was registered. Its present data is then
    // applied at once, without waiting for the next update.
    if (FirebaseRemoteConfigManager::IsInitialized()) OnRemoteConfigUpdated();
}

void AbstractGameEntryPoint::OnRemoteConfigUpdated() {
    GlobalConfigController::Instance()->UpdateData(FirebaseRemoteConfigManager::GetAsGlobalConfigData());
}

void AbstractGameEntryPoint::InitSDKMediator() {
    if (!engine::Find<SDKMediator>()) engine::CreateObject("SDKMediator").Add<SDKMediator>();
}

void AbstractGameEntryPoint::InitWindows() {
    // Inactive windows are included, so those that start hidden are registered and initialised
    // too.
    const auto windows = engine::FindAll<AbstractWindowUi>(Inactive::Include);
    engine::CreateObject("UiController").Add<UiController>().RegisterAllWindows(windows);
    for (const Ref<AbstractWindowUi>& window : windows) window->Init();
    // A controller that the scene brought along has won over the new one, and is still empty.
    UiController::Instance()->RegisterAllWindows(windows);
}

void AbstractGameEntryPoint::InitRouter() {
    _routers = Routers();
    for (const auto& router : _routers) router->Init();
}

Routine AbstractGameEntryPoint::InitRouterStaggered() {
    _routers = Routers();
    // A setting of zero or less counts as one, which also keeps the remainder below from dividing
    // by zero.
    const int perFrame = std::max(routersPerFrame, 1);
    int started = 0;
    for (const auto& router : _routers) {
        router->Init();
        // With 2 per frame and 5 routers, the waits come after the second and the fourth, so the
        // fifth starts in the third frame.
        if (++started % perFrame == 0) co_await engine::NextFrame();
    }
}

void AbstractGameEntryPoint::ExitRouter() {
    for (const auto& router : _routers) router->Exit();
}
