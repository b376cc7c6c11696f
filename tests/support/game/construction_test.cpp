#include "support/game/construction_test.h"

#include "game/constructions/figures/figure_snap.h"
#include "game/constructions/figures/welding.h"
#include "game/entities/parameters/entity_parameters.h"

using testing::AssertionFailure;
using testing::AssertionSuccess;

namespace {

constexpr float kTolerance = 0.01f;

testing::AssertionResult IsSound(BlockView& block) {
    const SceneObject& object = block.Object();
    const auto boxes = object.GetAll<engine::BoxCollider>();
    if (const Ref<SceneObject> parent = object.Parent()) {
        if (block.Body()) return AssertionFailure() << "is welded and has a body";
        if (!parent->Get<engine::RigidBody>()) return AssertionFailure() << "rides on a block without a body";
        if (boxes.size() != 1 || !boxes[0]->IsTrigger()) return AssertionFailure() << "is welded and solid";
        return AssertionSuccess();
    }
    if (!block.Body()) return AssertionFailure() << "has no body";
    if (boxes[0]->IsTrigger()) return AssertionFailure() << "is loose and not solid";

    const BlockList figure = FigureOf(block);
    if (boxes.size() != figure.size()) {
        return AssertionFailure() << "has " << boxes.size() << " boxes for " << figure.size() << " blocks";
    }
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (engine::Distance(boxes[i]->Bounds().Center(), figure[i]->Position()) > kTolerance) {
            return AssertionFailure() << "has a copy that is not at " << figure[i]->Name();
        }
    }
    return AssertionSuccess();
}

}  // namespace

void ConstructionTest::TearDown() {
    Play().Frames();
    EXPECT_TRUE(FiguresAreSound());
    GameTest::TearDown();
}

void ConstructionTest::Kill(Ref<BlockView> block) {
    const auto health = block->Block()->Health;
    health->ApplyDamage({health->CurrentHP, Vec2(), Vec2(), Game::Core::DamageCause::kBullet, nullptr});
}

void ConstructionTest::Delete(Ref<BlockView> block) {
    block->Get<Game::Core::EntityParameters>()->PressButtonDefault(Game::Core::ParamKey::kDelete, false);
}

void ConstructionTest::MakeUnbreakable(const BlockList& blocks) {
    for (const Ref<BlockView>& block : blocks) block->Block()->Health->SetEnabled(false);
}

Ref<BlockView> ConstructionTest::RootOfFigure(const BlockList& blocks) {
    if (blocks.empty() || !blocks.front()) return {};
    const Ref<BlockView> root = blocks.front()->Object().Root().Get<BlockView>();
    return std::ranges::is_permutation(FigureOf(*root), blocks) && !root->HasFrozenBody() ? root : nullptr;
}

testing::AssertionResult ConstructionTest::AreFixed(const BlockList& blocks) {
    for (const Ref<BlockView>& block : blocks) {
        if (!block) return AssertionFailure() << "a block is gone";
        const float angle = block->Object().Angle();
        const bool isOnGrid = engine::Distance(block->Position(), SnapPositionToGrid(block->Position())) < kTolerance &&
                              std::abs(engine::DeltaAngle(angle, SnapAngle(angle))) < kTolerance;
        if (!isOnGrid) return AssertionFailure() << block->Name() << " is off the grid";
        if (!block->HasFrozenBody() || !block->IsGridLocked()) return AssertionFailure() << block->Name() << " is free";
    }
    return AssertionSuccess();
}

testing::AssertionResult ConstructionTest::FiguresAreSound() {
    for (const Ref<BlockView>& block : engine::FindAll<BlockView>()) {
        const testing::AssertionResult result = IsSound(*block);
        if (!result) return AssertionFailure() << block->Name() << " " << result.message();
    }
    return AssertionSuccess();
}
