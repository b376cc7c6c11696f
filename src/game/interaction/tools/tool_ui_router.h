#pragma once

#include <map>

#include "game/interaction/tools/grabbed.h"
#include "game/shell/router.h"

// Makes the four tools, and lets the tool panel choose among them. Touching the inventory goes back to Move.
class ToolUiRouter : public IRouter {
public:
    void Init() override;
    void Select(ToolModeType type);

private:
    void ToggleList();

    std::map<ToolModeType, Ref<IGrabbed>> _grabbedByTypes;
    bool _isOpened = false;
};
