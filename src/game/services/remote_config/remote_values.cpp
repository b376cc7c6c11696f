/*
 * Holds the table that ties each remote key to a field of RemoteValues, and turns a field into
 * text. The configuration client walks this table to set defaults, read the server's answer, merge
 * into the live record and write its log. A new remote value therefore needs a field and one entry
 * here, and no further code as long as its type is float, int or bool.
 */
#include "game/services/remote_config/remote_values.h"

#include <fmt/core.h>

namespace {

// The names must match the server's keys letter for letter. InterstitialCount is also compared by
// name in the client, which reads it into a float, so its name and type cannot change here alone.
// A heading belongs to the first entry of a group and holds until the next heading, so whoever
// puts a new entry at the front must move the heading to it. The order is that of the log and of
// the reading, where a bad value stops the entries after it.
constexpr RemoteKey kKeys[] = {
    {"InterstitialCount", &RemoteValues::InterstitialCount, "Ad & Notifications:"},
    {"InterstitialDelay", &RemoteValues::InterstitialDelay},
    {"BannersEnabled", &RemoteValues::BannersEnabled},
    {"NotificationEnable", &RemoteValues::NotificationEnable},

    {"JointBreakForceCoefficient", &RemoteValues::JointBreakForceCoefficient, "Joint & constraint behavior:"},
    {"LimbForceCoefficient", &RemoteValues::LimbForceCoefficient},

    {"MinDamageCollisionCoefficient", &RemoteValues::MinDamageCollisionCoefficient, "Collision effects:"},
    {"ExplosionForceCoefficient", &RemoteValues::ExplosionForceCoefficient},
    {"ExplosionRadiusCoefficient", &RemoteValues::ExplosionRadiusCoefficient},
    {"ExplosionDamageCoefficient", &RemoteValues::ExplosionDamageCoefficient},
    {"ImpactDamageScale", &RemoteValues::ImpactDamageScale},
    {"ToolDamageCoefficient", &RemoteValues::ToolDamageCoefficient},
    {"ToolExtraDamageCoefficient", &RemoteValues::ToolExtraDamageCoefficient},
    {"GunsDamageCoefficient", &RemoteValues::GunsDamageCoefficient},
    {"IsAbleExplosionForce", &RemoteValues::IsAbleExplosionForce},

    {"BaseGravity", &RemoteValues::BaseGravity, "World:"},
    {"ConstructionsMaxForce", &RemoteValues::ConstructionsMaxForce},
    {"BaseCameraSize", &RemoteValues::BaseCameraSize},
    {"MinCameraSize", &RemoteValues::MinCameraSize},
    {"MaxCameraSize", &RemoteValues::MaxCameraSize},
    {"CameraScaleSensitivity", &RemoteValues::CameraScaleSensitivity},
    {"CameraMovementSensitivity", &RemoteValues::CameraMovementSensitivity},
    {"IsGreenBlood", &RemoteValues::IsGreenBlood},

    {"ForceMultiplier", &RemoteValues::ForceMultiplier, "Destruction:"},
    {"XUpwardForce", &RemoteValues::XUpwardForce},
    {"YUpwardForce", &RemoteValues::YUpwardForce},
    {"XSideForce", &RemoteValues::XSideForce},
    {"YSideForce", &RemoteValues::YSideForce},
    {"RotationForce", &RemoteValues::RotationForce},

    {"Speed", &RemoteValues::Speed, "Enemy:"},
    {"LeftLegTargetAngle", &RemoteValues::LeftLegTargetAngle},
    {"RightLegTargetAngle", &RemoteValues::RightLegTargetAngle},
    {"AngleThreshold", &RemoteValues::AngleThreshold},
    {"LegRotationSpeed", &RemoteValues::LegRotationSpeed},
    {"MinRangeDistance", &RemoteValues::MinRangeDistance},
    {"MaxRangeDistance", &RemoteValues::MaxRangeDistance},
    {"PickUpDistance", &RemoteValues::PickUpDistance},
    {"WeaponScanTime", &RemoteValues::WeaponScanTime},

    {"HandRotationSpeed", &RemoteValues::HandRotationSpeed, "Hand Rotation:"},
    {"HandTargetRotation", &RemoteValues::HandTargetRotation},
    {"HandAttackRotationAngle", &RemoteValues::HandAttackRotationAngle},
    {"HandRotationTime", &RemoteValues::HandRotationTime},
    {"HandAttackForce", &RemoteValues::HandAttackForce},
    {"HandAttackRadius", &RemoteValues::HandAttackRadius},
    {"HandMinWaitBeforeAttack", &RemoteValues::HandMinWaitBeforeAttack},
    {"HandMaxWaitBeforeAttack", &RemoteValues::HandMaxWaitBeforeAttack},
    {"HandMinWaitAfterAttack", &RemoteValues::HandMinWaitAfterAttack},
    {"HandMaxWaitAfterAttack", &RemoteValues::HandMaxWaitAfterAttack},
    {"HandRotationThreshold", &RemoteValues::HandRotationThreshold},

    {"DamageByHand", &RemoteValues::DamageByHand, "Hand Damage:"},
    {"ForceByHand", &RemoteValues::ForceByHand},

    {"MaxBloodParticleCount", &RemoteValues::MaxBloodParticleCount, "Optimization:"},
    {"MaxPieceViewCount", &RemoteValues::MaxPieceViewCount},
    {"MaxCharacterViewCount", &RemoteValues::MaxCharacterViewCount},
    {"MaxBloodDecalCount", &RemoteValues::MaxBloodDecalCount},
    {"MaxParticleSystemCount", &RemoteValues::MaxParticleSystemCount},
    {"MaxOrganCount", &RemoteValues::MaxOrganCount},
};

}  // namespace

// The span points to a constant table that lives as long as the program, so callers may keep it.
std::span<const RemoteKey> RemoteKeys() { return kKeys; }

// The field pointer's type selects the format: a float of 1.5 gives "1.5", a bool that is off
// gives "false". The text is not just for the log: it also goes to the client as the default,
// which is read back as a number or a switch when the server has no value. A change of format must
// stay readable there.
std::string RemoteKey::TextOf(const RemoteValues& values) const {
    return std::visit([&values](auto field) { return fmt::format("{}", values.*field); }, Field);
}
