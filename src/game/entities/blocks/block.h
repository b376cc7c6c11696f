#pragma once

#include <optional>
#include <vector>

#include "game/entities/core/physical_entity_2d.h"

class BlockView;
class PhysicsGizmos;

namespace engine {
class SpriteRenderer;
}

// The entity of a building block. It keeps to the grid while it is locked and bursts into pieces when it dies. As the
// root of a welded figure it hands each contact to the block nearest to it.
class Block : public Game::Core::PhysicalEntity2D {
public:
    using MaskList = std::vector<Ref<engine::SpriteRenderer>>;

    // Without one the block dies without pieces.
    Ref<engine::Template> piecesPrefab;
    // Locked to the grid. BlockParameters makes the body's constraints follow it.
    bool moveByGrid = false;
    Vec2 gridSize{1.0f, 1.0f};
    // The centre of one cell.
    Vec2 gridOffset{0.5f, 0.5f};
    // Part of a collapsing lever: every contact counts, until it comes to rest. Set by MarkCollapsedLever.
    bool isCollapsedLever = false;
    // A fallen block has hit a wall, a floor or a limb.
    Event<> OnHitSpecial;

    void Accept(IEntityVisitor& visitor) override;
    void HandleDeath() override;

    // Neither the root of a figure nor a part of one.
    bool IsSimpleBlock() const;
    bool IsParentBlock() const;
    // The player holds this block or one welded to it.
    bool IsHitByHand() const;
    // Whether a contact is with a piece, or within one construction, and so does no harm.
    bool CheckOtherBlock(Ref<BlockView> thisBlock, Ref<engine::Collider> other) const;
    // Gives `block` as the result when it is the root of a figure or a part of one.
    static bool CheckDestroy(Ref<BlockView> block, Ref<BlockView>& result);

    void MarkCollapsedLever();

    Vec2 NearestGridPoint(Vec2 point) const;
    void SnapToGrid();

    void OnCreate() override;
    void OnContactBegin(const engine::Contact& contact) override { HandleContact(contact, true); }
    void OnContactStay(const engine::Contact& contact) override { HandleContact(contact, false); }

protected:
    void OnUpdate() override;
    // No hit cooldown running, no lever settling, no fallen figure to let go of: each of them wakes the block as it
    // starts.
    bool IsIdle() const override;

private:
    // What the pieces need to know of the block, taken at the moment of its death.
    struct Remains {
        Ref<engine::Template> piecesPrefab;
        Vec2 position;
        float rotation;
        Vec2 localScale;
        std::optional<MaskList> spriteRenderers{};
        int bloodId = 0;
    };

    void OnLateFrame() override;

    // The pose and grid that the last snap found in place. The snap depends on nothing else, so while they are the same
    // it has nothing to do.
    struct SnappedPose {
        Vec2 position;
        float angle;
        Vec2 gridSize;
        Vec2 gridOffset;

        bool operator==(const SnappedPose&) const = default;
    };

    SnappedPose CurrentPose() const;
    void HandleContact(const engine::Contact& contact, bool isEnter);
    void HandleColliderImpact(Ref<engine::Collider> other, Ref<Block> block,
                              Ref<Game::Core::MaterialDefinition> material, Ref<engine::Collider> anotherCollider,
                              bool isEnter, Vec2 velocity);
    void UpdateLeverSettling();
    Remains CaptureRemains() const;
    static void CreateParticle(const Remains& remains, Ref<Block> blockReference, bool isCreated);

    Ref<BlockView> _blockView;
    Ref<PhysicsGizmos> _physicsGizmos;
    float _timeAmount = 0.0f;
    std::optional<SnappedPose> _snappedPose;
    // The colliders that have just damaged the figure.
    Game::Core::ColliderCooldowns _triggers;
};
