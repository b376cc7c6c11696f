#pragma once

#include <memory>

#include "engine/render/sorting.h"

namespace engine {

class Material;
class QuadList;

// Base of the components that cameras draw. From back to front they go by sorting layer, sorting order, the material's
// render queue, depth, and last by the age of their objects, the newest on top.
class Drawable : public Component {
public:
    engine::SortingLayer SortingLayer;
    int SortingOrder = 0;
    // None: the plain sprite shader.
    std::shared_ptr<engine::Material> Material;

    // Adds its quads, in world space. What lies outside `view` may be left out.
    virtual void AddQuads(QuadList& quads, const Rect& view) const = 0;
};

}  // namespace engine
