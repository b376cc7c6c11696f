#pragma once

// Every tuning value of the game. The remote configuration overwrites all but the last three, once a run.
struct GlobalConfigData {
    // Multipliers of what the templates set.
    float JointBreakForceCoefficient = 1.0f;
    float LimbForceCoefficient = 1.0f;
    float MinDamageCollisionCoefficient = 1.0f;
    float ExplosionForceCoefficient = 1.0f;
    float ExplosionRadiusCoefficient = 1.0f;
    float ExplosionDamageCoefficient = 1.0f;
    float ImpactDamageScale = 1.0f;
    float ToolDamageCoefficient = 1.0f;
    float ToolExtraDamageCoefficient = 1.0f;
    float GunsDamageCoefficient = 1.0f;

    // The world's vertical gravity, and the lever weight at which a construction collapses.
    float BaseGravity = -20.0f;
    float ConstructionsMaxForce = 100.0f;

    // The camera: sizes are half the height of the view.
    float BaseCameraSize = 5.0f;
    float MinCameraSize = 3.0f;
    float MaxCameraSize = 10.0f;
    float CameraScaleSensitivity = 1.0f;
    float CameraMovementSensitivity = 0.07f;

    bool IsGreenBlood = false;

    // Bounds of the random push on collapsing blocks. The X values are lower bounds, negated.
    float XUpwardForce = 12.0f;
    float YUpwardForce = 25.0f;
    float XSideForce = -12.0f;
    float YSideForce = 12.5f;
    float RotationForce = 2.0f;

    // Ads and notifications. The count is of ads shown on returns to the game; the delay is in seconds.
    float InterstitialCount = 3.0f;
    float InterstitialDelay = 60.0f;
    bool BannersEnabled = false;
    bool NotificationEnable = true;

    // War mode: walking, and the distances that fighters keep.
    float Speed = 2.0f;
    float LeftLegTargetAngle = -45.0f;
    float RightLegTargetAngle = 45.0f;
    float AngleThreshold = 5.0f;
    float LegRotationSpeed = 25.0f;
    float MinRangeDistance = 10.0f;
    float MaxRangeDistance = 15.0f;
    float PickUpDistance = 15.0f;
    float WeaponScanTime = 5.0f;

    // War mode: hand attacks.
    float HandRotationSpeed = 700.0f;
    float HandTargetRotation = 95.0f;
    float HandAttackRotationAngle = 160.0f;
    float HandRotationTime = 0.4f;
    float HandAttackForce = 150.0f;
    float HandAttackRadius = 2.0f;
    float HandMinWaitBeforeAttack = 0.1f;
    float HandMaxWaitBeforeAttack = 0.3f;
    float HandMinWaitAfterAttack = 0.9f;
    float HandMaxWaitAfterAttack = 1.7f;
    float HandRotationThreshold = 0.1f;
    float DamageByHand = 30.0f;
    float ForceByHand = 50.0f;

    // Caps on live objects.
    int MaxBloodParticleCount = 5;
    int MaxPieceViewCount = 10;
    int MaxCharacterViewCount = 10;
    int MaxBloodDecalCount = 50;
    int MaxParticleSystemCount = 10;
    int MaxOrganCount = 10;

    // Switches that the remote configuration never touches.
    bool IsAnimationRecorderEnabled = true;
    bool IsBackgroundCrackEnabled = true;
    bool IsLoadFromServer = true;
};
