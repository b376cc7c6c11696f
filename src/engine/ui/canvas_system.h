#pragma once

#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_picture.h"

namespace engine::ui {

// Knows the active canvases, and lays them out, draws them and finds what lies at a point.
class CanvasSystem : public System {
public:
    // Counts the changes that matter to layout.
    unsigned LayoutRevision = 0;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void ShowLabel(Vec2 position, float height, std::string_view text);
    void UpdateLayout();
    Ref<SceneObject> HitTest(Vec2 screenPoint);

    // The labels outlast their frame, so that a picture can be taken between two frames.
    void ReadInput() override { _labelCount = 0; }
    void Settle() override { UpdateLayout(); }
    void DrawOverlay(OverlayPainter& painter) override;

private:
    struct ScreenLabel {
        Vec2 Position{};
        float Height = 0.0f;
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
