#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "game/shell/scene_singleton.h"

// Keeps the interface's touches and clicks out of the room. A finger or a press belongs, for its whole life, to where
// it began. Without a gate in the scene every query gives the raw input. Put it ahead of its readers.
class UIInputGate : public SceneSingleton<UIInputGate> {
public:
    bool _blockScrollOverUI = true;
    bool _releaseOnFocusLost = true;

    static Ref<UIInputGate> Instance() { return RecordedInstance(); }

    static std::span<const engine::Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static const engine::Touch& GetTouch(int index);
    static bool IsTouchAllowed(int fingerId);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool IsMouseAllowed(int button);
    static Vec2 mousePosition() { return engine::Input::MousePosition(); }
    // The wheel is muted over the interface. The engine smooths no axis, so the two are the same.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int fingerId);

    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }
    void OnFocus(bool focused) override { _hasFocus = focused; }

private:
    struct MouseBtn {
        bool prevPressed = false;
        bool active = false;
        // The press began in the room. It holds through the frame of the release.
        bool allowed = false;
        bool downEdge = false;
        bool upEdge = false;
    };

    static bool Reports(int button, bool MouseBtn::*flag, bool (*raw)(int));

    void OnFrame() override;
    void UpdateMouse();
    void UpdateTouches();
    void Clear();

    std::array<MouseBtn, engine::Input::kMouseButtonCount> _mb{};
    std::vector<int> _allowedFingers;
    std::vector<engine::Touch> _allowedTouches;
    bool _hasFocus = true;
};

inline constexpr std::string_view kWheelAxis = "Mouse ScrollWheel";

// Null when that finger is not among the touches.
const engine::Touch* FindTouch(std::span<const engine::Touch> touches, int fingerId);
