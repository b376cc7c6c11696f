#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

// Keeps an effect drawn inside the mask of the object it lies on, and stains in the room on the room's tiles.
class ParticleMaskConnecter : public Component {
public:
    // Each time the effect is put under `point`.
    void Init(Ref<SceneObject> point);
    // To the nearest whole local units.
    void SetPosition();
    // True for the materials of both surfaces and marks.
    static bool IsStencilMaskMaterial(const engine::Material* material);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnFrame() override;

    void MaskBrain(SceneObject& brain);
    Ref<engine::SpriteRenderer> FindSurface(const SceneObject& point) const;
    Routine BindTo(Ref<engine::SpriteRenderer> surface);
    Routine BindToBlock();
    Routine BindToMeleeWeapon();
    Routine JoinRoom();
    Routine FollowReuse();
    bool IsInRoom() const;

    int _brainId = 0;
    // Whether it snaps to the room's tiles.
    bool isInit = false;
    std::optional<Vec2> _lastLocalPosition;
};
