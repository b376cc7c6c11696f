/*
 * Works out the impulses that throw a released figure, and picks the block that carries it. The
 * main block is pushed upward and towards the middle of the others, with a turn to match; if there
 * are no others, push and turn are wholly random. Forces grow with the total mass, while the turn
 * does not.
 */
#include "game/constructions/collapse/figure_throw.h"

#include "engine/physics/rigid_body.h"
#include "game/constructions/blocks/block_view.h"

using engine::ForceMode;

namespace {

float TotalMass(const BlockList& blocks) {
    float mass = 0.0f;
    for (const Ref<BlockView>& block : blocks) {
        if (block && block->Body()) mass += block->Body()->Mass();
    }
    // A list without any mass counts as 1, so that the force is not multiplied away to nothing.
    return mass == 0.0f ? 1.0f : mass;
}

float Draw(float from, float to) { return Random::Range(from, to); }

}  // namespace

void FigureThrow::ApplyForceToMainBlock(BlockView& mainBlock, const BlockList& blocks) const {
    const Ref<engine::RigidBody> body = mainBlock.Body();
    if (!body) return;

    Vec2 sum{};
    float count = 0.0f;
    for (const Ref<BlockView>& block : blocks) {
        if (!block || block.Get() == &mainBlock) continue;
        sum += block->Position();
        count += 1.0f;
    }
    if (count == 0.0f) {
        ApplyRandomForce(mainBlock, blocks);
        return;
    }

    // With the others centred 3 to the right and 4 up, the lean is 0.6 and the push points along
    // about (0.51, 0.86).
    const float lean = engine::Normalized(sum / count - mainBlock.Position()).x;
    body->AddForce(GetFinalRandomForce(engine::Normalized({lean, 1.0f}), blocks), ForceMode::Impulse);
    body->AddTorque(lean * rotationForce * torqueMultiplier, ForceMode::Impulse);
}

void FigureThrow::ApplyRandomForce(BlockView& block, const BlockList& blocks) const {
    const Ref<engine::RigidBody> body = block.Body();
    if (!body) return;
    body->AddForce(GetRandomForce(blocks), ForceMode::Impulse);
    body->AddTorque(Draw(-rotationForce, rotationForce) * torqueMultiplier, ForceMode::Impulse);
}

Vec2 FigureThrow::GetRandomForce(const BlockList& blocks) const {
    // The two components are the bounds to either side: {10, 30} draws from -10 to 30.
    const float side = Draw(-sideForce.x, sideForce.y);
    const float upward = Draw(-upwardForce.x, upwardForce.y);
    return TotalMass(blocks) * Vec2(side, upward);
}

// Here the components are the two ends of one range, then varied. With both forces at {25, 25},
// side comes to 12.5 to 37.5 and upward to 20 to 30, before direction and mass.
Vec2 FigureThrow::GetFinalRandomForce(Vec2 forceDirection, const BlockList& blocks) const {
    // One draw a statement, so that their order is fixed.
    float side = Draw(sideForce.x, sideForce.y);
    side *= Draw(0.5f, 1.5f);
    float upward = Draw(upwardForce.x, upwardForce.y);
    upward *= Draw(0.8f, 1.2f);
    return TotalMass(blocks) * forceDirection * Vec2(side, upward);
}

Ref<BlockView> FindMainBlockForFreeze(const BlockList& blocks) {
    const BlockList existing = Existing(blocks);
    return existing.empty() ? nullptr : existing[Random::Range(0, static_cast<int>(existing.size()))];
}
