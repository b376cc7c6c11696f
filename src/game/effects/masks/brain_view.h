#pragma once

#include "game/prelude.h"

// The stencil id of a brain, drawn from a range that no other surface reaches.
class BrainView : public Component {
public:
    // 0 until it is drawn.
    int BrainId() const { return _brainId; }
    void UpdateBrainID() {
        if (_brainId == 0) _brainId = -Random::Range(kFirstId, kLastId + 1);
    }

private:
    static constexpr int kFirstId = 100'000;
    static constexpr int kLastId = 999'999;

    int _brainId = 0;
};
