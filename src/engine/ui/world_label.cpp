/*
 * Draws its text in the world as one centred quad, from a picture whose pixel size follows how
 * large the text appears on the screen.
 */
#include "engine/ui/world_label.h"

#include "engine/render/quad.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine::ui {

void WorldLabel::AddQuads(QuadList& quads, const Rect& view) const {
    constexpr float kMaxPixelSize = 128.0f;
    const Affine& toWorld = Object().LocalToWorld();
    // The font size in screen pixels: 0.5 units in a view 10 units high, on 1080 pixels, make 54,
    // which is then stepped up to 64.
    const float pixelSize = FontSize * Length(toWorld.Y) * Screen::Size().y / view.Size().y;
    // Written this way round, the test also turns away NaN.
    if (!(pixelSize >= 1.0f)) return;

    const int size = RoundToInt(std::min(SteppedTextScale(pixelSize), kMaxPixelSize));
    const float unitsPerPixel = FontSize / static_cast<float>(size);
    _picture.Update(Text, {size, RoundToInt(WrapWidth / unitsPerPixel), 0.5f});
    if (!_picture.Letters()) return;

    const Affine centred = Affine::From(_picture.Size() * (-0.5f * unitsPerPixel), 0.0f, Vec2(unitsPerPixel));
    quads.Add(Quad::From(toWorld * centred, _picture.Area(), Color, _picture.Letters(), {Vec2(0.0f), Vec2(1.0f)}));
}

}  // namespace engine::ui
