#pragma once

#include <map>

#include "game/shell/scene_singleton.h"

class BlockView;
class BloodDecal;
class Flesh;

// Counts the stencil ids of blocks, weapons and pieces, and announces new body parts and new stains.
class BloodController : public SceneSingleton<BloodController> {
public:
    // The next one to be given. The room has -1.
    int BloodID = -2;
    // Newest first. May hold blocks that were destroyed since the last one came.
    std::map<int, Ref<BlockView>> BlocksById;
    Event<Ref<Flesh>> AddedBodyPart;
    Event<Ref<BloodDecal>> CreatedBlood;

    void Add(Ref<Flesh> flesh) { AddedBodyPart.Raise(flesh); }
    void Create(Ref<BloodDecal> bloodDecal) { CreatedBlood.Raise(bloodDecal); }
    // Records the block under the next id.
    void Init(Ref<BlockView> block) {
        std::erase_if(BlocksById, [](const auto& entry) { return !entry.second; });
        BlocksById.emplace(BloodID, block);
    }
    void DecreaseBloodID(bool isWorking) {
        if (isWorking) --BloodID;
    }
};
