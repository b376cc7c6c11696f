#pragma once

#include "engine/ui/button.h"
#include "game/shell/router.h"

// The hidden reset: three quick taps on the characters' tab delete every stored preference.
class ClearSaveRouter : public IRouter {
public:
    void Init() override;
    void Exit() override;

private:
    static constexpr float clickTimeWindow = 1.5f;

    void OnButtonClick();
    void OnTripleClick();
    Routine ResetClickCountAfterDelay();

    int clickCount = 0;
    float lastClickTime = 0.0f;
    Ref<engine::ui::Button> button;
};
