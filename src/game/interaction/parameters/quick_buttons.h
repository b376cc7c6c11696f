#pragma once

#include "game/shell/router.h"
#include "game/shell/window.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace Game::Core {
class EntityParameters;
class PhysicalEntity2D;
}  // namespace Game::Core

// A button that is hidden, and lets fingers through, until its router shows it.
class AbstractExtraButtonWindow : public AbstractWindowUi {
public:
    Ref<ui::Button> Button;
    // Found on the button, or added to it, when left empty.
    Ref<ui::CanvasGroup> _canvasGroup;
    // Unused: the button appears and goes at once.
    float _animationDuration = 0.3f;
    Event<> Clicked;

    void Init() override;
    void OnClick() { Clicked.Raise(); }
    void Appear() { Show(true); }
    void Disappear() { Show(false); }

private:
    void Show(bool isShown);
};

class ExtraActivateButtonWindow : public AbstractExtraButtonWindow {};
class ExtraFreezeButtonWindow : public AbstractExtraButtonWindow {};

// Offers one parameter of the item that the Move tool holds, to a second finger and to the U key.
class AbstractExtraButtonRouter : public IRouter {
public:
    void Init() override;

protected:
    explicit AbstractExtraButtonRouter(std::string_view key) : _key(key) {}

    virtual Ref<AbstractExtraButtonWindow> Window() const = 0;

private:
    bool HasEntityParameters(const Game::Core::EntityParameters& entityParameters) const;
    void OnClick();
    void OnPressButton();
    void OnStartTake(Ref<Game::Core::PhysicalEntity2D> entity);
    void OnStopTake();
    void OnRemove() { OnStopTake(); }
    void OnUpdate();

    std::string_view _key;
    Ref<Game::Core::PhysicalEntity2D> _lastEntity;
    // The item is held, and the button is waiting to appear.
    bool _isTaken = false;
    float _lastTime = 0.0f;
};

class ExtraActivateButtonRouter : public AbstractExtraButtonRouter {
public:
    ExtraActivateButtonRouter();

private:
    Ref<AbstractExtraButtonWindow> Window() const override;
};

class ExtraFreezeButtonRouter : public AbstractExtraButtonRouter {
public:
    ExtraFreezeButtonRouter();

private:
    Ref<AbstractExtraButtonWindow> Window() const override;
};
