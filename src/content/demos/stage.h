#pragma once

#include <functional>

#include "content/ui/kit.h"

namespace content {

// What every demonstration stands on: the room with its floor at `floorY`, a camera, and a line of help at the top.
class Stage {
public:
    Stage(std::string_view help, float floorY, float cameraSize);

    SceneObject& Canvas() const { return *_canvas; }
    // The row of controls along the bottom.
    SceneObject& Controls() const { return *_controls; }
    engine::ui::Button& AddButton(const std::string& text) const;
    // A button that lights up while its setting is on.
    void AddSwitch(const std::string& text, bool isOn, std::function<void(bool)> apply) const;

private:
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _controls;
};

}  // namespace content
