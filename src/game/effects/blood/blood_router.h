#pragma once

#include <unordered_map>

#include "game/effects/blood/blood_decal.h"
#include "game/shell/router.h"

class BaseItemView;
class BlockView;
class PieceView;

// Gives a stencil id to every surface that can be stained, and to each new stain that of the surface it is drawn in.
class BloodRouter : public IRouter {
public:
    void Init() override;

    int GetBloodId(BloodType type, const BloodDecal& bloodDecal) const;

private:
    static constexpr int _backgroundId = -1;

    void OnAdd(Ref<Flesh> flesh);
    void OnCreateBlock(Ref<BaseItemView> view);
    void OnCreatedPiece(Ref<PieceView> piece);
    void OnCreate(Ref<BloodDecal> decal);

    std::unordered_map<Ref<Flesh>, int> _fleshesIndex;
};
