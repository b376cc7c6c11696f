#pragma once

#include <vector>

#include "game/prelude.h"

class CharacterView;
class RagdollBalance;

namespace engine {
class RigidBody;
}

// Swings a fighter's arms: each makes one full turn after every random pause.
class RotateHandsDuringWar : public engine::Tracked {
public:
    static constexpr float FullSwingAngle = 360.0f;
    static constexpr float DebugFallbackReach = 0.35f;

    explicit RotateHandsDuringWar(Ref<CharacterView> characterView);

    void StartHandRotation();
    // Stops a turn where it is, and gives the hands their resting angles back.
    void StopHandRotation();

    // Where the hand's last swing was to end.
    static bool TryGetDebugHitPoint(Ref<engine::RigidBody> handBody, Vec2& point);

private:
    struct Swing {
        Ref<RagdollBalance> hand;
        float restingAngle;
        engine::RoutineHandle routine;
    };

    Routine SwingHandLoop(Ref<RagdollBalance> hand);
    Routine RotateToTarget(Ref<RagdollBalance> hand, float targetAngle, float speed);
    bool CanSwing(Ref<RagdollBalance> hand) const;

    Ref<CharacterView> _characterView;
    std::vector<Swing> _swings;
};
