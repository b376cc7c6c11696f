#pragma once

#include <string_view>

#include "game/prelude.h"

class BoneEffect;

namespace engine {
class ParticleSystem;
}

// What a character has under its skin. The functions add children to a limb that has its sprite and Health already.
namespace content {

Ref<BoneEffect> AddBone(SceneObject& limb, std::string_view sprite, Vec2 position);
// Bleeds at that point of the limb once the joint is gone.
void AddWound(SceneObject& limb, Vec2 position, engine::Joint& joint);
// These spill when the limb is beaten to death.
void AddInnards(SceneObject& torso);
void AddBrain(SceneObject& head);
// Hidden until a syringe shows it.
void AddSmile(SceneObject& head);
Ref<engine::ParticleSystem> AddSweat(SceneObject& head);

}  // namespace content
