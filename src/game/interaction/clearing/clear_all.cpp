/*
 * A click on the view's button reaches the controller, which destroys the objects behind item
 * views, entities, blood decals and particle systems, then stops all sounds a frame later and
 * plays the whoosh.
 */
#include "game/interaction/clearing/clear_all.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "game/effects/blood/blood_decal.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/base_item_view.h"
#include "game/entities/core/physical_entity_2d.h"

namespace {

template <typename T>
void DestroyAllWith() {
    for (const Ref<T>& component : engine::FindAll<T>(Inactive::Include)) {
        // An object with both an item view and an entity turns up in two passes; the mark from the
        // first makes the second skip it.
        if (!component->Object().IsMarkedForDestruction()) engine::Destroy(component->Object());
    }
}

}  // namespace

void ClearAllController::Clear() {
    // The root of a character is no entity, and would be left behind without its limbs.
    DestroyAllWith<BaseItemView>();
    DestroyAllWith<Game::Core::PhysicalEntity2D>();
    DestroyAllWith<BloodDecal>();
    DestroyAllWith<engine::ParticleSystem>();
    if (Object().IsActive()) StartRoutine(SilenceRoutine());
}

Routine ClearAllController::SilenceRoutine() {
    // Sounds started in the rest of this frame are stopped too. The whoosh has to come after the
    // stop, or it would be cut off with them.
    co_await engine::NextFrame();
    if (const auto sounds = Game::Audio::SoundManager::Instance()) {
        sounds->StopAllSounds();
        sounds->Play2D(_clearWhoosh);
    }
}

void ClearAllWindow::OnCreate() {
    _controller = engine::Find<ClearAllController>();
    const Ref<ClearAllView> view = engine::Find<ClearAllView>(Inactive::Include);
    if (view && view->Button) view->Button->Clicked.Add(this, &ClearAllWindow::OnClearClicked);
}

void ClearAllWindow::OnClearClicked() {
    if (!_controller) _controller = engine::Find<ClearAllController>();
    if (_controller) _controller->Clear();
}
