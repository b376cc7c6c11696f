/*
 * Joins explosions to the pool of soot marks. Init subscribes to the announcement of new soot
 * triggers and, through it, to what each trigger touches; PlaceMark then hangs a mark on the first
 * masked sprite it finds.
 */
#include "game/effects/soot/soot_router.h"

#include "engine/render/sprite_renderer.h"
#include "game/effects/masks/sprite_mask_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/soot/soot_decal.h"
#include "game/effects/soot/soot_view.h"

void SootRouter::Init() {
    _sootDecal = Resources::Require<engine::Template>(kDecalPath);
    SootController::Instance()->Added.Add(
        this, [this](Ref<SootView> view) { view->TriggerEntered.Add(this, &SootRouter::PlaceMark); });
}

void SootRouter::PlaceMark(Ref<SceneObject> object, Vec2 point, float radius) {
    // A mark on what the blast has just destroyed would only take an older one with it.
    if (object->IsMarkedForDestruction()) return;
    for (const auto& renderer : object->GetAllInChildren<engine::SpriteRenderer>()) {
        if (!SpriteMaskController::StencilIdOf(renderer)) continue;
        const auto mark =
            ParticleController::Instance()->CreateUnderParent(_sootDecal, object->Position(), renderer->Object());
        const Ref<SootDecal> soot = mark->Get<SootDecal>();
        // A reused mark still has the scale of its last blast, so place and size are set anew
        // after it is hung.
        soot->UpdatePosition(point);
        soot->UpdateScale(radius);
        // One mark is enough for each object touched, however many masked sprites it has.
        return;
    }
}
