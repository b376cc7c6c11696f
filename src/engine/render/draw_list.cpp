/*
 * Collect gathers the enabled drawables on the wanted layers, sorts them and turns each into a
 * DrawItem. Add appends a drawable's quads and sort keys to shared arrays and records their ranges
 * in an Entry. The sort reorders entries alone, and ToItem resolves the ranges once nothing more
 * is added, so growing arrays do no harm.
 */
#include "engine/render/draw_list.h"

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace engine {

std::span<const DrawItem> DrawList::Collect(const Rect& view, LayerMask layers) {
    _quads.Reset(view);
    _keys.clear();
    _entries.clear();
    Scene::Current().VisitByClass<Drawable>(Inactive::Skip, [&](Ref<Drawable> drawable) {
        if (drawable->IsEnabled() && layers.Contains(drawable->Object().Layer())) Add(*drawable, view);
        return true;
    });

    const auto keysOf = [this](const Entry& entry) { return std::span(_keys).subspan(entry.firstKey, entry.keyCount); };
    // Keys compare from the outermost group inwards, so a group stays together: a drawable of
    // order 100 in a group of order 5 lies behind a lone one of order 6. Stability keeps the
    // visiting order for equal keys, such as two alike drawables on one object.
    std::ranges::stable_sort(_entries, std::ranges::lexicographical_compare, keysOf);

    _items.clear();
    for (const Entry& entry : _entries) _items.push_back(ToItem(entry));
    return _items;
}

void DrawList::Add(const Drawable& drawable, const Rect& view) {
    const std::size_t firstQuad = _quads.Quads().size();
    drawable.AddQuads(_quads, view);
    const std::size_t quadCount = _quads.Quads().size() - firstQuad;
    // ToItem takes the first quad's bounds, so an entry needs at least one quad.
    if (quadCount == 0) return;

    const std::size_t firstKey = _keys.size();
    const auto addKey = [this](const auto& sorted, int queue) {
        const SceneObject& object = sorted.Object();
        _keys.push_back({sorted.SortingLayer.Value(), sorted.SortingOrder, queue, -object.Depth(), object.Id()});
    };
    addKey(drawable, drawable.Material ? drawable.Material->RenderQueue : kDefaultRenderQueue);
    for (const SceneObject* object = &drawable.Object(); object; object = object->Parent()) {
        const Ref<SortingGroup> group = object->Get<SortingGroup>();
        if (group && group->IsEnabled()) addKey(*group, kDefaultRenderQueue);
    }
    // The walk up the parents yields own, inner, outer; the sort and ToItem's SortingLayer need
    // outer, inner, own.
    std::ranges::reverse(std::span(_keys).subspan(firstKey));
    _entries.push_back({drawable.Material.get(), firstQuad, quadCount, firstKey, _keys.size() - firstKey});
}

DrawItem DrawList::ToItem(const Entry& entry) const {
    DrawItem item{.Material = entry.material,
                  .SortingLayer = _keys[entry.firstKey].layer,
                  .Quads = std::span(_quads.Quads()).subspan(entry.firstQuad, entry.quadCount)};
    item.Bounds = item.Quads.front().Bounds();
    for (const Quad& quad : item.Quads.subspan(1)) item.Bounds = item.Bounds.Union(quad.Bounds());
    if (entry.material) {
        item.Stencil = entry.material->Shader().Stencil;
        item.WritesColor = entry.material->WritesColor;
    }
    // Stencil differs from None only if the branch above ran, so the material is not null here.
    if (item.Stencil != StencilRole::None) item.StencilId = entry.material->GetInt(kStencilIdProperty);
    return item;
}

}  // namespace engine
