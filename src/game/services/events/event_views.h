#pragma once

#include <optional>

#include "game/services/events/event_so.h"

namespace engine {
class Tween;
}

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// Base of an event's two tiles: an icon that pulses while the tile is active, a title and the time left.
class AbstractEventView : public Component {
public:
    Ref<engine::ui::Image> _icon;
    Ref<engine::ui::Label> _title;
    Ref<engine::ui::Label> _time;

    void UpdateIcon(Ref<engine::Sprite> sprite) const;
    void UpdateTitle(std::string_view title) const;
    void UpdateTime(std::string_view time) const;
    void UpdateScale(Vec2 size) const;
    void UpdatePosition(Vec2 position) const;
    void UpdateRotation(float degrees) const;
    void UpdateColor(Color color) const;
    void UpdateUnderlay(Color color) const;
    void UpdatePulsation(const EventPulsationSettings& settings);
    virtual void Unlock() {}

private:
    void OnEnable() override { RestartPulse(); }
    void OnDisable() override { StopPulse(); }

    void RestartPulse();
    void StopPulse();
    bool CanPulse() const;

    std::optional<EventPulsationSettings> _pulsationSettings;
    Ref<engine::Tween> _iconPulseTween;
    Vec2 _iconBaseScale{1.0f};
    bool _hasBaseScale = false;
};

// The tile in the event panel. It ignores clicks until it is unlocked.
class EventView : public AbstractEventView {
public:
    // Optional: what shows that it is locked.
    Ref<SceneObject> LockedLook;
    Event<> Clicked;

    void Unlock() override;

private:
    void OnCreate() override;

    Ref<engine::ui::Button> _button;
    bool _isLocked = true;
};

// The tile in the carousel.
class EventSmallButton : public AbstractEventView {
public:
    Event<> Clicked;

private:
    void OnCreate() override;

    Ref<engine::ui::Button> _button;
};

// The last tile in the event panel. It does nothing.
class CommingSoonView : public Component {
public:
    Ref<engine::ui::Button> _button;
    Event<> Clicked;
};

// The last tile in the carousel.
class CommingSoonSmallButton : public Component {
public:
    Event<> Clicked;

private:
    void OnCreate() override;

    Ref<engine::ui::Button> _button;
};

// The event panel's cross.
class EventCloseButton : public Component {
public:
    Event<> Closed;

private:
    void OnCreate() override;

    Ref<engine::ui::Button> _button;
};
