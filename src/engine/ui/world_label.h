#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/ui/text_picture.h"

namespace engine::ui {

// Text in the room, centred on its object and sorted among the sprites.
class WorldLabel : public Drawable {
public:
    std::string Text;
    engine::Color Color;
    // In the object's local units. A width of 0 breaks no lines.
    float FontSize = 0.25f;
    float WrapWidth = 0.0f;

    void AddQuads(QuadList& quads, const Rect& view) const override;

private:
    mutable TextPicture _picture;
};

}  // namespace engine::ui
