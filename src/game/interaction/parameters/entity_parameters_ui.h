#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace engine::ui {
class Box;
class Canvas;
}  // namespace engine::ui

namespace Game::Audio {
class SoundProfile;
}

namespace Game::Core {
class EntityParameters;
class PhysicalEntity2D;
struct EntityParam;
}  // namespace Game::Core

class UIInputGate;

// The panel that a double tap opens beside an item, with a row for each of the item's parameters. It closes when the
// item is gone and, unless its canvas is an overlay, when the camera moves.
class EntityParametersUI : public Component {
public:
    Ref<ui::Box> panel;
    // Takes the rows; it lies in a scroll view.
    Ref<ui::Box> content;
    // Their roots carry a ParameterButton and a ParameterSlider.
    Ref<engine::Template> parameterButton;
    Ref<engine::Template> parameterSlider;
    // These three are looked for when left empty. The animator has the triggers "Open" and "Close".
    Ref<ui::Canvas> canvas;
    Ref<engine::Animator> animator;
    Ref<engine::Camera> cam;
    Ref<Game::Audio::SoundProfile> openSound;
    Ref<Game::Audio::SoundProfile> closeSound;

    // Real seconds, and pixels.
    float doubleClickMaxDelay = 0.3f;
    float doubleClickMaxMove = 30.0f;
    engine::LayerMask pickMask = engine::LayerMask::All();
    Vec2 screenOffset{};
    // From the tapped point to the panel's near edge, in canvas units.
    float sideGap = 0.0f;
    // Unused: an item's own SpawnCooldown says how long it keeps the panel shut.
    float fallbackOpenAfterSpawnDelay = 1.0f;

    bool IsOpen() const { return hasOpened; }
    void HandleTouch();
    // For a scene that reads the mouse itself, instead of the touches made from it.
    void HandleMouse();
    void TryOpenAt(Vec2 screenPos);
    void OpenPanel(const SceneObject& target);
    void ClosePanel();
    void RefreshPanelIfOpen(Ref<Game::Core::PhysicalEntity2D> targetEntity);

    // To the right of the point, or to its left where there is no room, and always on the screen.
    void PositionPanelAtWorld(Vec2 worldPos, Vec2 offsetPixels);
    static Vec2 ClampAnchoredToCanvas(const ui::Box& panel, const ui::Box& canvasRect, Vec2 desiredAnchored);

    void OnCreate() override;

private:
    // The gate itself gives the raw input in a scene that has none.
    using UIInputGateSafe = UIInputGate;

    struct Tap {
        float time;
        Vec2 position;
    };

    // The point that the panel was put beside, and how large its area was then.
    struct Placement {
        Vec2 worldPos;
        Vec2 offsetPixels;
        Vec2 areaSize;
    };

    void OnFrame() override;
    void HandleTap(Vec2 screenPos);
    bool HasCameraMoved() const;
    void RefreshPanelContent(const SceneObject& target);
    void CreateParameterButton(const Game::Core::EntityParam& param, Game::Core::EntityParameters& entityParameters);
    void CreateParameterSlider(const Game::Core::EntityParam& param, Game::Core::EntityParameters& entityParameters);
    void FitPanelToRows();
    void ScrollToTop();
    Routine ScrollToTopNextFrame();

    Ref<Game::Core::PhysicalEntity2D> entity;
    std::optional<Tap> _firstTap;
    std::optional<Placement> _placement;
    bool hasOpened = false;
    // Where the camera was when the panel opened.
    Vec2 cameraPos{};
};
