#pragma once

#include "game/constructions/blocks/block_view_set.h"

// What the analysis of the constructions depends on, block by block. A blast asks for a rebuild once for every block
// that it kills, all in one frame; this tells which of those would find anything new.
class BlockSurvey {
public:
    // Takes the survey again. True when it differs from the last one, or that was taken in another frame.
    bool Refresh(const BlockList& blocks);
    // The next Refresh reports a change.
    void Forget() { _frame = -1; }

private:
    struct Entry {
        Ref<BlockView> block;
        engine::Affine pose;
        // Zero without a body.
        float mass = 0.0f;
        bool isFrozen = false;
        bool isGridLocked = false;
        bool isGrounded = false;
        bool isSolid = false;

        bool operator==(const Entry&) const = default;
    };

    static Entry Describe(Ref<BlockView> view);

    std::vector<Entry> _entries;
    int _frame = -1;
};
