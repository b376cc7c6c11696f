#include "game/constructions/clusters/block_survey.h"

#include "engine/physics/collider.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"

bool BlockSurvey::Refresh(const BlockList& blocks) {
    bool hasChanged = _frame != Time::Frame() || blocks.size() != _entries.size();
    _frame = Time::Frame();
    _entries.resize(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Entry entry = Describe(blocks[i]);
        if (entry == _entries[i]) continue;
        _entries[i] = entry;
        hasChanged = true;
    }
    return hasChanged;
}

BlockSurvey::Entry BlockSurvey::Describe(Ref<BlockView> view) {
    Entry entry{.block = view, .pose = view->Object().LocalToWorld(), .isGrounded = view->IsGrounded};
    const Block* block = view->Block();
    if (!block) return entry;
    entry.isGridLocked = block->moveByGrid;
    entry.isSolid = block->Col && block->Col->IsActiveAndEnabled();
    if (const engine::RigidBody* body = block->Body) {
        entry.mass = body->Mass();
        entry.isFrozen = body->IsFrozen();
    }
    return entry;
}
