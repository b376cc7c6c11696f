#pragma once

#include <functional>

#include "game/constructions/blocks/block_view_set.h"
#include "game/entities/core/base_item_view.h"

class Block;
class FloorView;

namespace engine {
class RigidBody;
namespace physics {
struct Hit;
}
}  // namespace engine

// The item view of a block. It knows which blocks touch it and what it stands on, as of its last scan: clusters, towers
// and levers are all built from that.
class BlockView : public BaseItemView {
public:
    // The length of the rays that look for neighbours.
    float _distance = 1.0f;
    // It stands frozen on the floor.
    bool IsGrounded = false;
    // It was in a cluster at the last rebuild.
    bool IsJoint = false;
    // It belongs to a lever that has fallen. Set by MarkFallen.
    bool IsFallenBlock = false;
    // The stencil id of its blood mask.
    int BloodId = 0;

    void Accept(IBaseItemVisitor& visitor) override;

    // Scans, then calls the action if there is one.
    void UpdateNeighbors(const std::function<void()>& action = {});
    void RaycastHit(const std::function<void()>& action = {}) { UpdateNeighbors(action); }

    // The neighbours that still exist. A link can be one-way: nobody lists a bomb.
    BlockList Blocks() const { return Existing(_blocks); }
    // The same without a copy, destroyed ones included.
    const BlockList& Links() const { return _blocks; }
    Ref<BlockView> UnderBlockView() const { return _blockView; }
    Ref<class FloorView> FloorView() const { return _floorView; }

    Ref<class Block> Block();
    // Its block then has a figure to let go of.
    void MarkFallen();
    // Its own body; empty while it is welded to another block.
    Ref<engine::RigidBody> Body();
    bool HasFrozenBody();
    bool IsGridLocked();
    // Its hit points have run out.
    bool IsDead() const;

    // The ids of the masks that may draw on it.
    const std::vector<int>& AvailableMasks() const { return _availableMasks; }
    void AddAvailableMask(int itemKey) { _availableMasks.push_back(itemKey); }

    // Whether two blocks at these angles are aligned well enough to be neighbours.
    static bool CheckRotationDifference(float angle, float otherAngle);

    BlockView() { WatchObject(); }
    void OnCreate() override { UpdateNeighbors(); }
    void OnDestroy() override;

private:
    // A block that is neither welded nor grounded has nothing to do here; it rests until it gets a parent or stands
    // on the floor.
    void OnFrame() override;
    void OnObjectChanged(engine::ObjectChange change) override;
    void FindSupport(const std::vector<engine::physics::Hit>& hitsBelow);
    void AddNeighbors(const std::vector<engine::physics::Hit>& hits);
    void DropColliderCopies();

    BlockList _blocks;
    Ref<BlockView> _blockView;
    Ref<class FloorView> _floorView;
    Ref<class Block> _block;
    std::vector<int> _availableMasks;
};
