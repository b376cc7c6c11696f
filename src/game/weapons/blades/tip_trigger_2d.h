#pragma once

#include "game/prelude.h"

namespace Game::Core {
class PhysicalEntity2D;
}

// The trigger at a melee weapon's tip. It reports the limbs that it enters.
class TipTrigger2D : public Component {
public:
    Event<Ref<Game::Core::PhysicalEntity2D>> OnTriggered;

    void OnTriggerBegin(Ref<engine::Collider> other) override;
};
