#pragma once

#include <vector>

#include "game/entities/room/border_views.h"
#include "game/shell/scene_singleton.h"

class PieceView;

// Knows the room and its borders, from Init on, and announces each new piece of a broken block.
class BackgroundController : public SceneSingleton<BackgroundController> {
public:
    Ref<RoomView> Room;
    std::vector<Ref<WallView>> Walls;
    std::vector<Ref<FloorView>> Floors;
    Event<Ref<PieceView>> CreatedPiece;

    void Init();
    std::vector<Ref<BaseBorderView>> Borders() const { return _borders; }
    std::vector<Ref<engine::SpriteRenderer>> GetSpriteRenderers() const;
    void CreatePiece(Ref<PieceView> pieceView) { CreatedPiece.Raise(pieceView); }

private:
    std::vector<Ref<BaseBorderView>> _borders;
};
