/*
 * Casts rays from a block to learn what it stands on and which aligned blocks it touches, and
 * keeps both answers until the next scan. UpdateNeighbors drives this with one batch of rays: the
 * first list of hits goes to FindSupport, the lists for the block's own directions to
 * AddNeighbors. Between scans OnFrame withdraws a grounding whose body has thawed and puts blocks
 * with neither parent nor ground to rest. The rest of the code keeps a figure's colliders in step
 * when a block joins it or is destroyed.
 */
#include "game/constructions/blocks/block_view.h"

#include "engine/physics/physics.h"
#include "game/entities/blocks/block.h"
#include "game/entities/blocks/parent_collider_aggregator.h"
#include "game/entities/room/border_views.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/items/item_visitor.h"
#include "game/weapons/bombs/bomb.h"

using engine::physics::Hit;

namespace {

constexpr float kUnderTolerance = 0.1f;
constexpr float kAngleTolerance = 0.5f;

// Into [-90, 90], so that a block turned upside down counts as upright.
float NormalizeAngle(float degrees) {
    const float angle = engine::WrapAngle360(degrees);
    // For example, 350 becomes -10, 180 becomes 0 and 270 becomes -90.
    if (angle > 270.0f) return angle - 360.0f;
    return angle > 90.0f ? 180.0f - angle : angle;
}

bool WasRemoved(const BlockView& block) {
    const Ref<ItemController> items = ItemController::Instance();
    return items && items->WasRemoved(block.Name());
}

// A rebuild casts a thousand rays and more; they share these lists.
struct ScanBuffer {
    std::vector<Vec2> directions;
    std::vector<std::vector<Hit>> hits;
};

}  // namespace

void BlockView::Accept(IBaseItemVisitor& visitor) { visitor.Visit(*this); }

Ref<Block> BlockView::Block() {
    if (!_block) _block = Get<class Block>();
    return _block;
}

Ref<engine::RigidBody> BlockView::Body() {
    const Ref<class Block> block = Block();
    // The body known to the Block component comes first, the object's own component second;
    // callers must be ready for neither.
    return block && block->Body ? block->Body : Get<engine::RigidBody>();
}

bool BlockView::HasFrozenBody() {
    const Ref<engine::RigidBody> body = Body();
    return body && body->IsFrozen();
}

bool BlockView::IsGridLocked() {
    const Ref<class Block> block = Block();
    return block && block->moveByGrid;
}

bool BlockView::IsDead() const {
    const auto health = Get<Game::Core::Health>();
    // A block without a health component counts as alive.
    return health && !health->IsAlive();
}

bool BlockView::CheckRotationDifference(float angle, float otherAngle) {
    const float a = NormalizeAngle(angle);
    const float b = NormalizeAngle(otherAngle);
    // Folding tears the sideways pose apart: 89.8 stays 89.8 but 270.2 becomes -89.8, almost 180
    // away. Both lie within 0.5 of the vertical limit, so they still count as aligned.
    const auto isSideways = [](float folded) { return 90.0f - std::abs(folded) < kAngleTolerance; };
    return std::abs(a - b) <= kAngleTolerance || (isSideways(a) && isSideways(b));
}

void BlockView::UpdateNeighbors(const std::function<void()>& action) {
    ScanBuffer& scan = engine::State<ScanBuffer>();
    const Vec2 up = Object().Up();
    const Vec2 right = Object().Right();
    // Straight down first, for the support; then the block's own down, unless that is the same, up and the sides.
    scan.directions.assign({engine::kDown});
    // An upright block's own down is the ray already in the list, which leaves four directions; a
    // turned block gets five.
    if (up != engine::kUp) scan.directions.push_back(-up);
    scan.directions.insert(scan.directions.end(), {up, right, -right});
    engine::physics::RaycastAllFrom(Position(), scan.directions, _distance, {}, scan.hits);

    FindSupport(scan.hits.front());
    _blocks.clear();
    // Of five lists the first served only to find the support, so it is skipped; of four it is
    // also the block's own down and gives neighbours too.
    for (std::size_t i = scan.directions.size() == 5 ? 1 : 0; i < scan.hits.size(); ++i) AddNeighbors(scan.hits[i]);

    // Comes last because an action that scans another block overwrites the shared ray lists, which
    // are no longer needed here.
    if (action) action();
}

void BlockView::FindSupport(const std::vector<Hit>& hitsBelow) {
    // Cleared first, so that a scan that hits nothing leaves no support from an earlier one.
    _blockView = {};
    _floorView = {};
    IsGrounded = false;
    for (const Hit& hit : hitsBelow) {
        const SceneObject& object = hit.Collider->Object();
        const Ref<BlockView> other = object.Get<BlockView>();
        // The ray may also strike a block that sits off to the side; an offset of 0.05 passes, one
        // of 0.3 does not.
        if (other && other.Get() != this && std::abs(other->Position().x - Position().x) < kUnderTolerance) {
            _blockView = other;
        }
        const auto floor = object.Get<class FloorView>();
        IsGrounded = floor && object.Layer() == engine::Layers::Named("Floor") && HasFrozenBody();
        if (IsGrounded) {
            _floorView = floor;
            Wake();
        }
    }
}

void BlockView::AddNeighbors(const std::vector<Hit>& hits) {
    for (const Hit& hit : hits) {
        const SceneObject& object = hit.Collider->Object();
        if (&object == &Object()) continue;
        const Ref<BlockView> other = object.Get<BlockView>();
        if (!other || Holds(_blocks, other)) continue;
        // Any further collider is a figure's copy of another block.
        if (hit.Collider != object.Get<engine::Collider>()) continue;
        if (!CheckRotationDifference(Object().Angle(), object.Angle())) continue;
        // The name lookup keeps out a block that the item controller has recorded as removed while
        // its collider can still be hit.
        if (!object.Get<Bomb>() && !WasRemoved(*other)) _blocks.push_back(other);
    }
}

void BlockView::MarkFallen() {
    IsFallenBlock = true;
    if (const Ref<class Block> block = Block()) block->Wake();
}

void BlockView::OnFrame() {
    if (Object().Parent()) DropColliderCopies();
    // Tested before the line that rests the block, so a parentless block whose body has thawed
    // goes to rest in this same frame.
    if (IsGrounded && Body() && !HasFrozenBody()) IsGrounded = false;
    if (!Object().Parent() && !IsGrounded) Rest();
}

void BlockView::OnObjectChanged(engine::ObjectChange change) {
    // A resting block gets no frames, and OnFrame is where the copies brought into a new figure
    // are dropped.
    if (change == engine::ObjectChange::Parent) Wake();
}

// The figure would only notice after the next physics step, and collide with the block's copy until then.
void BlockView::OnDestroy() {
    const Ref<SceneObject> root = Object().Parent();
    if (!root || !root->IsActive()) return;
    // Must precede the reload, which then finds this object already inactive.
    Object().SetActive(false);
    if (const auto aggregator = root->Get<ParentColliderAggregator>()) aggregator->ReloadColliders();
}

// A former root may bring its copies along into another figure.
void BlockView::DropColliderCopies() {
    if (!Get<ParentColliderAggregator>()) return;
    const auto boxes = Object().GetAll<engine::BoxCollider>();
    if (boxes.size() < 2) return;
    // The first box is the block's own and stays. The others go at once, so that they no longer
    // exist when the parent reloads its colliders below.
    for (std::size_t i = 1; i < boxes.size(); ++i) engine::DestroyComponentNow(boxes[i]);
    if (const auto aggregator = Object().Parent()->Get<ParentColliderAggregator>()) aggregator->ReloadColliders();
}
