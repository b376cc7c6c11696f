#include "game/effects/pieces/pieces_controller.h"

#include "game/entities/core/physical_entity_2d.h"

float PiecesController::GetRandomAngle(float min, float max) {
    return min <= max ? Random::Range(min, max) : engine::WrapAngle360(Random::Range(min, max + 360.0f));
}

void PiecesController::OnEnable() {
    for (const Ref<SceneObject>& child : Object().Children()) child->SetParent(nullptr);
    for (const PieceData& piece : pieces) {
        const Ref<engine::RigidBody> body = piece.entity ? piece.entity->Get<engine::RigidBody>() : nullptr;
        if (!body) continue;
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        const Vec2 direction = engine::DirectionOf(GetRandomAngle(piece.minAngle, piece.maxAngle));
        body->AddForce(direction * impulseStrength, engine::ForceMode::Impulse);
    }
}
