#pragma once

#include "game/shell/window.h"

namespace engine::ui {
class Scrollbar;
}

namespace Game::Audio {
class SoundPlayer;
}

// The carousel's parts. Each active child of the content is a page.
class SwipeMenu : public Component {
public:
    Ref<SceneObject> scrollbar;
    Ref<SceneObject> content;
    Ref<Game::Audio::SoundPlayer> _soundPlayer;

    Event<> SwipedRight;
    Event<> SwipedLeft;

    Ref<Game::Audio::SoundPlayer> SoundPlayer() const { return _soundPlayer; }
    // For the arrow buttons.
    void SwipeRight() const { SwipedRight.Raise(); }
    void SwipeLeft() const { SwipedLeft.Raise(); }
};

class SwipeMenuWindow : public AbstractWindowUi {
public:
    void Init() override;

    // These are empty in a scene without a carousel.
    Ref<class SwipeMenu> SwipeMenu() const { return _swipeMenu; }
    Ref<SceneObject> Content() const;
    Ref<engine::ui::Scrollbar> Scrollbar() const;

private:
    Ref<class SwipeMenu> _swipeMenu;
};
