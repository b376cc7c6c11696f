/*
 * Gives the sound, particle, blood, piece, soot, crack and registration calls bodies that have no
 * visible result. Sound calls hand back an empty reference, while particle calls hand back a real
 * object that is already on its way out. Nothing here keeps state, so the calls may come in any
 * order.
 */
#include "game/effects/blood/bone_effect.h"
#include "game/effects/cracks/background_crack_controller.h"
#include "game/effects/optimization/optimization_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/effects/pool/special_particle_spawn_controller.h"
#include "game/effects/soot/soot_view.h"
#include "game/effects/sound/sound_manager.h"
#include "game/effects/sound/sound_player.h"

namespace Game::Audio {

// The empty reference means that there is no emitter, so a caller has to test the result before
// using it.
Ref<SoundEmitter> SoundManager::PlayAt(Ref<SoundProfile>, Vec2, Ref<Core::PhysicalEntity2D>) { return {}; }
Ref<SoundEmitter> SoundManager::Play2D(Ref<SoundProfile>) { return {}; }
void SoundManager::StopAllSounds() {}
void SoundPlayer::Play() {}

}  // namespace Game::Audio

// Callers go on to pose the effect, so they get a blank object that lasts until the end of the frame.
Ref<SceneObject> ParticleController::Create(Ref<engine::Template>, Vec2, int) {
    SceneObject& blank = engine::CreateObject("Effect");
    // Marked before it is handed out, so no caller has to clean it up, and none may count on it in
    // a later frame.
    engine::Destroy(blank);
    return blank;
}

Ref<SceneObject> ParticleController::CreateUnderParent(Ref<engine::Template> effect, Vec2 position, Ref<SceneObject>) {
    // The parent is ignored, so the blank is not hung under it; the position is passed on, but
    // Create does not use it.
    return Create(effect, position);
}

void SpecialParticleSpawnController::PlayFreezeParticle(Vec2) {}
void SpecialParticleSpawnController::PlayActivateParticle(Vec2) {}

void BoneEffect::Play() {}
void PiecesController::Init(const std::vector<Ref<engine::SpriteRenderer>>&, int, Ref<Block>) {}
void PieceView::UpdateBlocks() {}
void SootView::UpdateBomb(Vec2, float) {}
void BackgroundCrackController::AddDamage(float) {}

void OptimizationController::RegisterCharacterView(Ref<CharacterView>) {}
void OptimizationController::UnregisterCharacterView(Ref<CharacterView>) {}
void OptimizationController::RegisterOrgan(Ref<Organ>) {}
void OptimizationController::UnregisterOrgan(Ref<Organ>) {}
void OptimizationController::RegisterParticleSystem(Ref<engine::ParticleSystem>) {}
void OptimizationController::UnregisterParticleSystem(Ref<engine::ParticleSystem>) {}
