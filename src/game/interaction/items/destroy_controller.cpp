/*
 * Routes a delete request either to a bomb's explosion or to the registry, whose events are raised
 * before the object is destroyed, so that listeners can still read it.
 */
#include "game/interaction/items/destroy_controller.h"

#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/weapons/bombs/bomb.h"

using namespace Game::Core;

void DestroyController::Remove(Ref<IDestroyed> destroyed) {
    const Ref<SceneObject> object = destroyed->DestroyedObject();
    if (const Ref<BaseItemView> view = object->Get<BaseItemView>()) {
        ItemController::Instance()->Remove(view);
    } else {
        // Without a view the object counts as a bare body; if it has no entity either, the events
        // carry an empty reference.
        ItemController::Instance()->Remove(object->Get<PhysicalEntity2D>());
    }
    engine::Destroy(object);
}

void DestroyHandler(Ref<IDestroyed> destroyed) {
    const SceneObject& object = destroyed->DestroyedObject();
    const Ref<Bomb> bomb = object.Get<Bomb>();
    const Ref<Health> health = object.Get<Health>();
    // A bomb that is still alive is removed without exploding, like any other item.
    if (bomb && health && !health->IsAlive()) {
        bomb->ExplodeImmediate();
        return;
    }
    DestroyController::Instance()->Remove(destroyed);
}
