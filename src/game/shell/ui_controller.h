#pragma once

#include <typeindex>
#include <unordered_map>

#include "game/shell/scene_singleton.h"
#include "game/shell/window.h"

// Knows the scene's windows by their exact class.
class UiController : public SceneSingleton<UiController> {
public:
    // The first window of a class wins.
    void RegisterAllWindows(const std::vector<Ref<AbstractWindowUi>>& allWindows) {
        for (const Ref<AbstractWindowUi>& window : allWindows) {
            if (const AbstractWindowUi* live = window) _windows.try_emplace(typeid(*live), window);
        }
    }

    // Empty when there is none; a window is not found under its base class.
    template <typename T>
    Ref<T> GetWindow() const {
        const auto found = _windows.find(typeid(T));
        return found == _windows.end() ? nullptr : static_cast<T*>(found->second.Get());
    }

private:
    std::unordered_map<std::type_index, Ref<AbstractWindowUi>> _windows;
};
