#pragma once

#include <string>

#include "game/prelude.h"

class BaseItemView;

// Keeps copying the materials for a moment, because a new item gets its own during its first frames.
Routine WaitDuplicate(Ref<BaseItemView> source, Ref<BaseItemView> copy);

// Gives each sprite of a copy the material of the source's sprite at the same path. A stencil material is copied and
// gets an id of its own, so that the marks on the two never show through each other.
void CopySpriteRendererMaterials(Ref<SceneObject> source, Ref<SceneObject> copy);

// "Body/Bone": the names from below the root down to the object.
std::string GetGameObjectPath(const SceneObject& object, const SceneObject& root);

// So that a copy cannot be used to make another.
void MakeSyringesEmpty(Ref<SceneObject> copy);
