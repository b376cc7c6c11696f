#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "game/entities/core/physical_entity_2d.h"

namespace engine {
class FixedJoint;
}

// A blade or tool that cuts into what it strikes: it slows down inside its target, welds itself to it once it is deep
// enough, and comes loose again under load. The blade triggers on its children tell it where the blade is.
class ToolEntity : public Game::Core::PhysicalEntity2D {
public:
    enum class ToolState { Free, Friction, Joint };

    // What it cuts into. It bounces off everything else.
    std::vector<Ref<Game::Core::MaterialDefinition>> toolMaterials;
    Ref<SceneObject> centerOfMass;
    // The share of its velocity that it keeps in each step inside a target.
    float friction = 0.8f;
    float jointDepth = 0.4f;
    // A free tool that is slower than both does not cut.
    float minActivationLinearSpeed = 0.2f;
    float minActivationAngularSpeed = 30.0f;
    // One hit deals the base, and the coefficient for each unit of speed.
    float penetrationBaseDamage = 0.0f;
    float penetrationSpeedCoef = 0.1f;

    float jointBreakForce = 3000.0f;
    float jointBreakTorque = std::numeric_limits<float>::infinity();
    bool jointEnableCollision = false;
    // A new joint cannot break until the tool is down to the two speeds, so that it outlasts the blow itself.
    bool jointImmortalUntilSlow = true;
    float jointReadyLinearSpeed = 1.0f;
    float jointReadyAngularSpeed = 90.0f;

    Ref<Game::Audio::SoundProfile> penetrateSfx;
    Ref<Game::Audio::SoundProfile> jointCreateSfx;
    Ref<Game::Audio::SoundProfile> jointBreakSfx;
    Ref<engine::Template> penetrateParticles;
    Ref<engine::Template> jointBreakParticles;
    bool jointBreakParticlesRotate = true;

    ToolState state = ToolState::Free;
    // How far the blade is in, as its trigger last measured it.
    float bladeDepth = 0.0f;
    // Its own solid collider.
    Ref<engine::Collider> collider;
    // The collider through which this penetration began, to whose body it welds.
    Ref<engine::Collider> firstCollision;
    bool jointCreatedThisPenetration = false;

    // The entity that the blade is in.
    Ref<PhysicalEntity2D> CurrentTarget() const { return _currentTarget; }
    std::string_view StateName() const { return NameOf(state); }
    static std::string_view NameOf(ToolState toolState);
    // Zero without a body.
    Vec2 Velocity() const;

    // The material is right, and the tool is fast enough or already in a target.
    bool IsSuitableCollision(Ref<engine::Collider> other) const;
    // A subclass's veto.
    virtual bool CanPenetrate(Ref<engine::Collider> /*other*/) const { return true; }
    bool IsPenetrationAllowed(Ref<engine::Collider> other) const { return CanPenetrate(other); }
    void Penetrate(Ref<engine::Collider> other);
    // Ends the penetration.
    void Extracte(Ref<engine::Collider> other = {});
    void IgnoreCollision(Ref<engine::Collider> other) const;
    void UnignoreCollision(Ref<engine::Collider> other) const;

    bool HasJoint() const;
    void CreateJoint(Ref<engine::Collider> anchorCollider);
    void DestroyJoint();
    // A tool that a character holds comes out of its target, and sticks in nothing.
    void SetHeld(bool isHeld);
    Vec2 GetJointWorldPoint() const;
    float ComputeExtractionAngle(Vec2 referencePoint) const;

    void PlaySfx(Ref<Game::Audio::SoundProfile> profile, Vec2 position);
    static void SpawnParticles(Ref<engine::Template> effect, Vec2 position, float angleDeg, bool rotate);
    void PlayHitFX(Vec2 point, float rotation, float relVel, Ref<engine::Collider> c) override;

    void OnStart() override;
    void OnJointBreak(Ref<engine::Joint> joint) override;

protected:
    void HandleImpact(const engine::Contact& c, bool isEnter) override;

private:
    void OnPhysicsStep() override;
    bool Cuts(Ref<Game::Core::MaterialDefinition> material) const;
    bool IsMadeFor(Ref<Game::Core::MaterialDefinition> material) const;
    bool HasSettled() const;
    void MakeJointBreakable();
    void ComeLoose();

    Ref<PhysicalEntity2D> _currentTarget;
    Ref<engine::FixedJoint> _joint;
    std::optional<Vec2> _lastPenetrationPoint;
    bool _jointImmortalPhase = false;
    bool _isHeld = false;
};
