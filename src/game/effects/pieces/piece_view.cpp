/*
 * Enrols a piece with the room's background, if there is one, and in the count of pieces while it
 * lives.
 */
#include "game/effects/pieces/piece_view.h"

#include "engine/core/text.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/entities/room/background_controller.h"

bool PieceView::IsNamedAsPiece(const SceneObject& object) { return engine::Contains(object.Name, "Piece"); }

// Climbs the parents until a name matches or the root is passed, so a stain two levels below
// "Piece 3" counts too.
bool PieceView::IsWithinPiece(const SceneObject& object) {
    return IsNamedAsPiece(object) || (object.Parent() && IsWithinPiece(*object.Parent()));
}

void PieceView::OnCreate() {
    if (const auto room = BackgroundController::TryInstance()) room->CreatePiece(this);
    OptimizationController::RegisterPieceView(this);
}

void PieceView::OnDestroy() { OptimizationController::UnregisterPieceView(this); }
