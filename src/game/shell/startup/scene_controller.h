/*
 * Loads a scene by its enum value, from an object that is kept when scenes change.
 */
#pragma once

#include "game/shell/scene_singleton.h"

enum class SceneList { Sandbox = 0 };

// Changes scenes, and survives the change.
class SceneController : public SceneSingleton<SceneController> {
public:
    void LoadScene(SceneList scene) {
        // Indexed by SceneList, so a new scene needs an entry at the same place in both.
        constexpr const char* kNames[] = {"Sandbox"};
        engine::Scene::Current().Load(kNames[static_cast<int>(scene)]);
    }

private:
    void OnCreateInstance() override { engine::KeepAcrossScenes(Object()); }
};
