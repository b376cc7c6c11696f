/*
 * Takes over the source's size and anchored position in the late frame step, and does nothing
 * without a source.
 */
#include "game/interaction/recorder/panel/copy_rect_transform.h"

#include "engine/ui/layout.h"

void CopyRectTransform::OnLateFrame() {
    if (!_source) return;
    if (_forceLayoutUpdate) {
        ui::RebuildLayout(*_source);
        ui::UpdateCanvases();
    }
    Box().SetSize(_source->Size());
    Box().AnchoredPosition = _source->AnchoredPosition;
}
