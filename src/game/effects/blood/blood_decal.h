#pragma once

#include "game/prelude.h"

class Flesh;

// A stain of blood, or a bruise.
class BloodDecal : public Component {
public:
    // The limb that it belongs to, if any.
    Ref<class Flesh> Flesh;

    void InitFlesh(Ref<class Flesh> flesh) { Flesh = flesh; }
};
