#pragma once

#include <deque>

#include "engine/core/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/sprite.h"

namespace engine {

// A ribbon along the path that its object took. Curve and gradient run from 0 at the object to 1 at the tail.
class TrailRenderer : public Drawable {
public:
    // How long a point of the path stays, in game time.
    float Seconds = 0.15f;
    float MinPointDistance = 0.1f;
    // In world units, whatever the object's scale. A curve without keys counts as 1.
    Curve WidthCurve;
    float WidthMultiplier = 1.0f;
    Gradient Colors;
    // Stretched over the ribbon, its right edge at the object. None: plain colour.
    Ref<engine::Sprite> Sprite;

    void OnEnable() override;
    void AddQuads(QuadList& quads, const Rect& view) const override;

private:
    struct Point {
        Vec2 position;
        float time;
    };

    void OnLateFrame() override;

    // The newest first.
    std::deque<Point> _points;
};

}  // namespace engine
