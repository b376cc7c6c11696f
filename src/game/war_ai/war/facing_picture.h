#pragma once

#include <optional>

#include "game/prelude.h"

class CharacterView;

// Mirrors a character's sprites, so that it looks where its weapon points or, unarmed, at the enemy that it goes for.
// It acts only when that side changes, which leaves the player's own flips alone.
class FacingPicture : public Component {
public:
    void OnCreate() override;

private:
    void OnLateFrame() override;

    // Empty while it has no reason to look either way.
    std::optional<bool> ShouldLookLeft() const;

    Ref<CharacterView> _character;
    std::optional<bool> _looksLeft;
};
