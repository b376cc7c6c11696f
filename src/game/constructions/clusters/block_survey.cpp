#include "game/constructions/clusters/block_survey.h"

#include <limits>

#include "engine/physics/collider.h"
#include "game/constructions/blocks/block_view.h"
#include "game/entities/blocks/block.h"

namespace {

// Welding moves no block, but takes its pose through another's space and back.
constexpr float kPoseTolerance = 1e-4f;
constexpr engine::Rect kLargestBox{{-1.0f, -1.0f}, {1.0f, 1.0f}};
// As the physics' queries allow for rounding.
constexpr float kRounding = 1e-3f;
// Beyond this many changes, looking for the blocks near them costs more than scanning them all.
constexpr std::size_t kMostChanges = 256;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

}  // namespace

std::optional<BlockList> BlockSurvey::Refresh(const BlockList& blocks) {
    _previous.swap(_entries);
    _entries.clear();
    for (const Ref<BlockView>& block : blocks) _entries.push_back(Describe(block));

    // Whatever moved since the last frame may have come into a ray's way, block or not.
    if (std::exchange(_frame, Time::Frame()) != Time::Frame()) {
        const std::optional<std::span<const engine::Rect>> changes = engine::physics::ChangesSince(_mark);
        _mark = engine::physics::MarkChanges();
        if (!changes || changes->size() > kMostChanges) return blocks;
        return FindOutdated(*changes);
    }
    if (_entries == _previous) return std::nullopt;
    return FindOutdated({});
}

BlockList BlockSurvey::FindOutdated(std::span<const engine::Rect> changes) const {
    // Each block as it was, if it was there. Mostly the blocks come in the order of the last survey, and only the
    // others need looking up.
    std::vector<std::size_t> earlier(_entries.size(), kNone);
    std::unordered_map<Ref<BlockView>, std::size_t> elsewhere;
    for (std::size_t i = 0; i < _previous.size(); ++i) {
        if (i < _entries.size() && _entries[i].block == _previous[i].block) {
            earlier[i] = i;
        } else {
            elsewhere.emplace(_previous[i].block, i);
        }
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (earlier[i] != kNone) continue;
        if (const auto found = elsewhere.find(_entries[i].block); found != elsewhere.end()) earlier[i] = found->second;
    }

    // Where a block has come, and where one has gone from.
    std::vector<engine::Rect> disturbed;
    std::vector<bool> hasChanged;
    std::vector<bool> isStill(_previous.size(), false);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        const Entry* before =
            earlier[i] != kNone && _previous[earlier[i]].LooksLike(entry) ? &_previous[earlier[i]] : nullptr;
        hasChanged.push_back(!before || before->isFrozen != entry.isFrozen || before->isGrounded != entry.isGrounded);
        if (before) {
            isStill[earlier[i]] = true;
        } else {
            disturbed.push_back(entry.Area());
        }
    }
    for (std::size_t i = 0; i < _previous.size(); ++i) {
        if (!isStill[i]) disturbed.push_back(_previous[i].Area());
    }
    for (const engine::Rect& change : changes) disturbed.push_back(change.Grown(kRounding));

    BlockList outdated;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        const auto reach = engine::Rect::Around(entry.pose.Origin, Vec2(2.0f * entry.block->_distance));
        const auto isInReach = [&reach](const engine::Rect& area) { return reach.Overlaps(area); };
        if (hasChanged[i] || std::ranges::any_of(disturbed, isInReach)) outdated.push_back(entry.block);
    }
    return outdated;
}

bool BlockSurvey::Entry::LooksLike(const Entry& other) const {
    const auto isNear = [](Vec2 a, Vec2 b) { return engine::Distance(a, b) < kPoseTolerance; };
    return hasCollider == other.hasCollider && isNear(pose.Origin, other.pose.Origin) && isNear(pose.X, other.pose.X) &&
           isNear(pose.Y, other.pose.Y);
}

engine::Rect BlockSurvey::Entry::Area() const { return pose.Bounds(kLargestBox); }

BlockSurvey::Entry BlockSurvey::Describe(Ref<BlockView> view) {
    Entry entry{.block = view, .pose = view->Object().LocalToWorld(), .isGrounded = view->IsGrounded};
    const Block* block = view->Block();
    if (!block) return entry;
    entry.isGridLocked = block->moveByGrid;
    entry.hasCollider = block->Col && block->Col->IsActiveAndEnabled();
    if (const engine::RigidBody* body = block->Body) {
        entry.mass = body->Mass();
        entry.isFrozen = body->IsFrozen();
    }
    return entry;
}
