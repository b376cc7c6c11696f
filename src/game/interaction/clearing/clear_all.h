#pragma once

#include "game/prelude.h"

namespace engine::ui {
class Button;
}

namespace Game::Audio {
class SoundProfile;
}

// Empties the room at once. It goes around the item registry, which raises no events and skips what is gone.
class ClearAllController : public Component {
public:
    Ref<Game::Audio::SoundProfile> _clearWhoosh;

    void Clear();

private:
    Routine SilenceRoutine();
};

class ClearAllView : public Component {
public:
    Ref<engine::ui::Button> Button;
};

// Ties the view's button to the controller.
class ClearAllWindow : public Component {
public:
    void OnClearClicked();

    void OnCreate() override;

private:
    Ref<ClearAllController> _controller;
};
