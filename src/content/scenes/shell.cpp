/*
 * Defines the assets of the shell and builds its "Shell" object. Each controller there gets a
 * child of its own, while the three windows share the parent.
 */
#include "content/scenes/shell.h"

#include "game/shell/config/config_routers.h"
#include "game/shell/config/global_config_controller.h"
#include "game/shell/loop/coroutine_controller.h"
#include "game/shell/loop/update_controller.h"
#include "game/shell/loop/update_router.h"
#include "game/shell/save/player_prefs_sdk_adapter.h"
#include "game/shell/tools/factory_controller.h"

namespace content {

void DefineShellAssets() {
    Resources::Define<GlobalConfigSO>(GlobalConfigSO::kPath);
    // The text is the adapter's name without its SDKAdapter ending, so keep it in step with the
    // path below.
    Resources::Define<engine::TextAsset>("SDKConfig", [](engine::TextAsset& config) { config.Text = "PlayerPrefs"; });
    Resources::Define<PlayerPrefsSDKAdapter>("SDKAdapters/PlayerPrefsSDKAdapter");
}

void AddShell() {
    SceneObject& shell = engine::CreateObject("Shell");
    shell.AddChild("GlobalConfigController").Add<GlobalConfigController>();
    shell.AddChild("UpdateController").Add<UpdateController>();
    shell.AddChild("CoroutineController").Add<CoroutineController>();
    shell.AddChild("FactoryController").Add<FactoryController>();
    shell.Add<GlobalConfigWindow>();
    shell.Add<UpdateWindow>();
    shell.Add<SettingsWindow>();
}

}  // namespace content
