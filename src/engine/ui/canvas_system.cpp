/*
 * Walks the object trees of the active canvases to draw them, find what lies at a point and report
 * placed boxes. Each walk starts from a canvas's root frame and hands area, transform, clip, fade
 * and pointer blocking down by value, so siblings do not affect each other. Layout runs first and
 * is skipped while neither the revision nor the screen size has changed. Screen labels are kept
 * apart from the trees and drawn last, over everything.
 */
#include "engine/ui/canvas_system.h"

#include <utility>

#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

constexpr float kScreenLabelFontShare = 0.8f;
constexpr Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};

// What an object inherits on the way down from its canvas.
struct Frame {
    // The rectangle of the nearest Box at or above the object, in that Box's own space; ToScreen
    // takes that space to pixels.
    Rect Area;
    Affine ToScreen;
    Rect Clip = kEverywhere;
    float Alpha = 1.0f;
    bool BlocksPointers = true;
};

Ref<Graphic> EnabledGraphic(const SceneObject& object) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    return graphic && graphic->IsEnabled() ? graphic : nullptr;
}

// Visits the objects in drawing order, leaving out the subtrees whose frame `enters` refuses.
template <typename Enters, typename Visit>
void Walk(const SceneObject& object, Frame frame, const Enters& enters, const Visit& visit) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        frame.Alpha *= Clamp01(group->Alpha);
        frame.BlocksPointers &= group->BlocksPointers;
    }
    // A transform with determinant 0 has no inverse, which HitTest needs, and would cover no
    // pixels anyway. The group above is applied first, so `enters` sees this object's own fade and
    // blocking.
    if (frame.ToScreen.Determinant() == 0.0f || !enters(frame)) return;
    // Comes before the clip is narrowed: a Clip limits what is below its object, not the object's
    // own graphic.
    visit(object, frame);
    if (const Ref<Clip> clip = object.Get<Clip>(); clip && clip->IsEnabled()) {
        const Rect own = frame.ToScreen.Bounds(frame.Area);
        // Clamping both corners into the inherited clip intersects the two. Along one axis, 50 to
        // 150 inside 0 to 100 becomes 50 to 100, while 150 to 200 collapses to 100 to 100.
        frame.Clip = {frame.Clip.ClosestPoint(own.Min), frame.Clip.ClosestPoint(own.Max)};
    }

    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // A canvas below another is left out here, or it would be visited twice: it has its own
        // entry in the list.
        if (!child.IsActiveSelf() || child.Get<Canvas>()) continue;
        Frame inner = frame;
        if (const Ref<Box> box = child.Get<Box>()) {
            inner.Area = box->LocalRectIn(frame.Area);
            inner.ToScreen = frame.ToScreen * box->LocalToParentIn(frame.Area);
        }
        Walk(child, inner, enters, visit);
    }
}

Frame RootFrame(const Canvas& canvas) { return {canvas.Box().LocalRect(), canvas.LocalToScreen()}; }

}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
    // Makes the next UpdateLayout run even if nothing else has changed, so the new canvas gets
    // laid out.
    ++LayoutRevision;
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, Ref(canvas)); }

const std::vector<Ref<Canvas>>& CanvasSystem::Sorted() {
    std::ranges::sort(_canvases, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        // Equal orders fall back on comparing the references, so that drawing and hit testing
        // agree on which canvas is in front.
        return a->SortingOrder != b->SortingOrder ? a->SortingOrder < b->SortingOrder : a < b;
    });
    return _canvases;
}

void CanvasSystem::UpdateLayout() {
    if (_revisionLaidOut == LayoutRevision && _screenSizeLaidOut == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : _canvases) RebuildLayout(canvas->Box());
    // Stored after the rebuild, since layout passes may raise the revision themselves; an earlier
    // value would cause another rebuild next time.
    _revisionLaidOut = LayoutRevision;
    _screenSizeLaidOut = Screen::Size();
}

Ref<SceneObject> CanvasSystem::HitTest(Vec2 screenPoint) {
    Ref<SceneObject> topmost;
    const auto enters = [screenPoint](const Frame& frame) {
        return frame.BlocksPointers && frame.Clip.Contains(screenPoint);
    };
    const auto test = [&](const SceneObject& object, const Frame& frame) {
        const Ref<Graphic> graphic = EnabledGraphic(object);
        // Tests in the Box's own space, so a turned box is hit by its true shape and not by its
        // bounds on the screen.
        if (graphic && graphic->BlocksPointers && frame.Area.Contains(frame.ToScreen.Inverse().Point(screenPoint))) {
            // Later visits lie in front, so the last match overwrites the others.
            topmost = graphic->Object();
        }
    };
    for (const Ref<Canvas>& canvas : Sorted()) Walk(canvas->Object(), RootFrame(*canvas), enters, test);
    return topmost;
}

void CanvasSystem::DrawOverlay(OverlayPainter& painter) {
    // Objects destroyed at the frame's end have left gaps since Settle.
    UpdateLayout();
    Rect clip = kEverywhere;
    for (const Ref<Canvas>& canvas : Sorted()) {
        const Frame root = RootFrame(*canvas);
        // The length of the transformed y axis is the number of pixels to a unit, whatever the
        // canvas's rotation.
        const float scale = Length(root.ToScreen.Y);
        const float canvasScale = canvas->Mode == CanvasMode::World ? SteppedTextScale(scale) : scale;
        const auto paint = [&](const SceneObject& object, const Frame& frame) {
            const Ref<Graphic> graphic = EnabledGraphic(object);
            if (!graphic || !frame.Clip.Overlaps(frame.ToScreen.Bounds(frame.Area))) return;
            // `clip` remembers what the painter was last given, across canvases too, so neighbours
            // with the same clip cause no further SetClip.
            if (std::exchange(clip, frame.Clip) != frame.Clip) {
                painter.SetClip(clip == kEverywhere ? std::nullopt : std::optional(clip));
            }
            graphic->Paint({painter, frame.Area, frame.ToScreen, canvasScale, frame.Alpha});
        };
        Walk(
            canvas->Object(), root, [](const Frame& frame) { return frame.Alpha > 0.0f; }, paint);
    }
    // Leaves the painter unclipped for the labels that follow.
    if (clip != kEverywhere) painter.SetClip(std::nullopt);
    DrawLabels(painter);
}

void CanvasSystem::VisitPlaced(const std::function<void(const Placement&)>& visit) {
    const auto place = [&visit](const SceneObject& object, const Frame& frame) {
        if (object.Get<Box>()) visit({object, frame.ToScreen.Bounds(frame.Area), frame.Alpha});
    };
    for (const Ref<Canvas>& canvas : Sorted()) {
        Walk(
            canvas->Object(), RootFrame(*canvas), [](const Frame&) { return true; }, place);
    }
}

void CanvasSystem::ShowLabel(Vec2 position, Vec2 size, std::string_view text) {
    // Slots from earlier frames are reused together with their pictures; the vector grows only
    // when a frame shows more labels than any before.
    if (_labelCount == _labels.size()) _labels.emplace_back();
    ScreenLabel& label = _labels[_labelCount++];
    label.Position = position;
    label.Size = size;
    label.Text = text;
}

std::vector<Rect> CanvasSystem::LabelRects() const {
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < _labelCount; ++i) {
        const auto& [position, size, text, picture] = _labels[i];
        // Label positions count down from the top, boxes up from the bottom: on a screen 900 high,
        // a label at y 10 and 20 high has its lower edge at 870.
        const Vec2 corner{position.x, Screen::Size().y - position.y - size.y};
        rects.push_back({corner, corner + size});
    }
    return rects;
}

void CanvasSystem::DrawLabels(OverlayPainter& painter) {
    for (std::size_t i = 0; i < _labelCount; ++i) {
        auto& [position, size, text, picture] = _labels[i];
        picture.Update(text, {.Size = RoundToInt(size.y * kScreenLabelFontShare)});
        // Uses the height of the finished picture, not the requested one, so that the text's top
        // edge stays at the position.
        const Vec2 corner{position.x, Screen::Size().y - position.y - picture.Size().y};
        picture.Paint(painter, {.Origin = corner}, kWhite, kBlack);
    }
}

}  // namespace engine::ui
