#pragma once

#include <optional>
#include <span>

#include "engine/physics/queries.h"
#include "game/constructions/blocks/block_view_set.h"

// What the analysis of the constructions depends on, block by block. A blast or a collapse asks for a rebuild once for
// every block that it kills, all in one frame; this tells which of those can find anything new, and where.
class BlockSurvey {
public:
    // Takes the survey again. Gives nothing when it is as it was; otherwise the blocks whose scans may be out of date.
    // In a new frame those are also the blocks near whatever the physics has seen change since the last frame's first
    // survey, or all of them when it cannot tell.
    std::optional<BlockList> Refresh(const BlockList& blocks);

private:
    struct Entry {
        Ref<BlockView> block;
        engine::Affine pose;
        // Zero without a body.
        float mass = 0.0f;
        bool isFrozen = false;
        bool isGridLocked = false;
        bool isGrounded = false;
        bool hasCollider = false;

        bool operator==(const Entry&) const = default;
        // As the rays of other blocks see it.
        bool LooksLike(const Entry& other) const;
        // Generous enough for any block's box.
        engine::Rect Area() const;
    };

    static Entry Describe(Ref<BlockView> view);
    BlockList FindOutdated(std::span<const engine::Rect> changes) const;

    std::vector<Entry> _entries;
    std::vector<Entry> _previous;
    int _frame = -1;
    engine::physics::ChangeMark _mark;
};
