/*
 * Gives empty bodies to methods of the character view, the ragdoll and the flesh: those that
 * return a value give false, zero, null or an empty list, and the others do nothing.
 */
#include "game/characters/character_view.h"
#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/ragdoll_balance.h"
#include "game/characters/ragdoll/ragdoll_controller.h"

void CharacterView::Accept(IBaseItemVisitor&) {}
bool CharacterView::IsAlive() { return false; }
Ref<SceneObject> CharacterView::Body() { return {}; }
float CharacterView::GetXPosition() { return 0.0f; }
void CharacterView::Flip() {}
void CharacterView::FlipRight() {}
void CharacterView::FLipLeft() {}
void CharacterView::TurnOffPhysics() {}
void CharacterView::TurnOnPhysics() {}
void CharacterView::Appear(float) {}
std::vector<Ref<WeaponZoneTrigger2D>> CharacterView::GetWeaponZoneTrigger2D() const { return {}; }
std::vector<Ref<LegChecker>> CharacterView::GetLegCheckers() const { return {}; }

bool RagdollBalance::BlockRagdollBalance() { return false; }
void RagdollBalance::SetBlockRagdollBalance(bool) {}
// Callers take false to mean that the limb is no longer attached.
bool RagdollBalance::LinkOk() { return false; }
void RagdollBalance::DriveToWorldAngle(float) {}
void RagdollBalance::SetRestingWorldAngle(float) {}

// The pointer is null for each name, so a caller has to test it before reading a limb's fields.
RagdollController::LimbEntry* RagdollController::GetLimb(std::string_view) { return nullptr; }
bool RagdollController::AnyLimbTouchingGround() { return false; }
void RagdollController::SetRagdollActive(bool, const LimbFilter&) {}

void Flesh::Accept(IEntityVisitor&) {}
bool Flesh::CreateParticleBloodOn(Vec2, Ref<SceneObject>) { return false; }
