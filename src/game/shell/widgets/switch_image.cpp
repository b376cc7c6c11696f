/*
 * Looks up the shown sprite in the list to set _currentIndex, so that Switch moves on from what is
 * on show.
 */
#include "game/shell/widgets/switch_image.h"

#include "engine/render/sprite.h"

void SwitchImage::OnValidate() {
    if (!_targetImage) _targetImage = Get<ui::Image>();
    if (!_targetImage) return;
    const auto shown = std::ranges::find(_sprites, _targetImage->Sprite);
    if (shown != _sprites.end()) _currentIndex = static_cast<int>(shown - _sprites.begin());
}

void SwitchImage::Switch() {
    if (_sprites.empty() || !_targetImage) return;
    const auto count = static_cast<int>(_sprites.size());
    // The index is a public field and the list can shrink, so it is brought into range before it
    // advances.
    if (_currentIndex < 0 || _currentIndex >= count) _currentIndex = 0;
    _currentIndex = (_currentIndex + 1) % count;
    // An empty entry uses up a step but leaves the old sprite showing.
    if (_sprites[_currentIndex]) _targetImage->Sprite = _sprites[_currentIndex];
}
