#pragma once

#include <functional>
#include <optional>

#include "game/shell/router.h"

// Watches for a tap on a spot where the armed item has room.
class IInputDragAndDrop {
public:
    using Callback = std::function<void(Vec2 screenPoint)>;

    virtual ~IInputDragAndDrop() = default;
    // Looks at this frame's input.
    virtual void Move(const Callback& onTap) = 0;
    // Forgets the press that it is following.
    virtual void Disarm() = 0;
};

// Follows one finger at a time.
class MobileDragAndDrop : public IInputDragAndDrop {
public:
    void Move(const Callback& onTap) override;
    void Disarm() override { _armTouchId.reset(); }

private:
    std::optional<int> _armTouchId;
    Vec2 _armTouchDownPos{};
};

// For a scene that reads the mouse itself, instead of the touches made from it.
class PCDragAndDrop : public IInputDragAndDrop {
public:
    void Move(const Callback& onTap) override;
    void Disarm() override { _armMouseDownPos.reset(); }

private:
    std::optional<Vec2> _armMouseDownPos;
};

// Asks for the armed item wherever the player taps with the Move tool.
class DragDropRouter : public IRouter {
public:
    void Init() override;

private:
    void OnUpdate();

    MobileDragAndDrop _mobile;
    PCDragAndDrop _pc;
};
