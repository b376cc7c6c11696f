#pragma once

#include "game/interaction/grab/grabbed_entity_visitors.h"
#include "game/interaction/tools/grabbed.h"

class HumonoidController;
class PhysicalEntityControls;

// The tool that drags and turns things. There is one: `ItemController::Instance()->GetGrabbed<MoveGrabbed>()`.
class MoveGrabbed : public IGrabbed {
public:
    // Either may carry no entity. A character is already limp at the start, and no longer held at the stop.
    Event<Ref<Game::Core::PhysicalEntity2D>> StartMoved;
    Event<Ref<Game::Core::PhysicalEntity2D>> StopMoved;

    MoveGrabbed();

    void Grab(Ref<Game::Core::PhysicalEntity2D> entity2D) override;
    void Update() override;
    void Release(Ref<Game::Core::PhysicalEntity2D> entity) override;
    void Lose() override;

private:
    StartGrabbedEntityVisitor _grab;
    StopGrabbedEntityVisitor _release;
    // It outlives the limb by which it is held.
    Ref<HumonoidController> _heldCharacter;
    Ref<PhysicalEntityControls> _physicalEntityControls;
};
