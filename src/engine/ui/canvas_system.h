#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_picture.h"

namespace engine::ui {

// An object with a Box below an active canvas, as the overlay sees it.
struct Placement {
    const SceneObject& Object;
    // In pixels from the bottom left, regardless of clipping.
    Rect Pixels;
    // Of the canvas groups at and above it, which its graphic is drawn with.
    float Fade = 1.0f;
};

// Knows the active canvases, and lays them out, draws them and finds what lies at a point.
class CanvasSystem : public System {
public:
    // Counts the changes that matter to layout.
    unsigned LayoutRevision = 0;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void ShowLabel(Vec2 position, Vec2 size, std::string_view text);
    // The rectangles of the labels shown in the last frame, in pixels from the bottom left as a box's.
    std::vector<Rect> LabelRects() const;
    void UpdateLayout();
    Ref<SceneObject> HitTest(Vec2 screenPoint);
    // From back to front, as laid out in the last frame. Also those faded to nothing, which still stop fingers; not
    // those scaled to nothing.
    void VisitPlaced(const std::function<void(const Placement&)>& visit);

    // The labels outlast their frame, so that a picture can be taken between two frames.
    void ReadInput() override { _labelCount = 0; }
    void Settle() override { UpdateLayout(); }
    void DrawOverlay(OverlayPainter& painter) override;

private:
    struct ScreenLabel {
        Vec2 Position{};
        Vec2 Size{};
        std::string Text;
        TextPicture Picture;
    };

    // From back to front.
    const std::vector<Ref<Canvas>>& Sorted();
    void DrawLabels(OverlayPainter& painter);

    std::vector<Ref<Canvas>> _canvases;
    unsigned _revisionLaidOut = 0;
    Vec2 _screenSizeLaidOut{};
    std::vector<ScreenLabel> _labels;
    std::size_t _labelCount = 0;
};

}  // namespace engine::ui
