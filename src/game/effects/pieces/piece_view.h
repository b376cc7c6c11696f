#pragma once

#include "game/prelude.h"

// One piece of a broken block. It gets a blood mask of its own, and counts against the cap on pieces.
class PieceView : public Component {
public:
    // Sounds and stains know a piece by the word in its name.
    static bool IsNamedAsPiece(const SceneObject& object);
    static bool IsWithinPiece(const SceneObject& object);

    // Told when blocks have been marked as fallen; a piece collides with them as with any other.
    void UpdateBlocks() {}

    void OnCreate() override;
    void OnDestroy() override;
};
