#pragma once

#include "game/weapons/syringes/syringe_entity_2d.h"

// How a limb twitches: bursts of kicks, with pauses between them.
struct TwitchPattern {
    float minInterval = 0.25f;
    float maxInterval = 0.75f;
    float angleAmplitudeDeg = 45.0f;
    int minBurstPulses = 1;
    int maxBurstPulses = 3;
    float perPulseDelay = 0.03f;
};

// Makes the limb that it sits on twitch, for as long as it is enabled and the limb is attached.
class SeizureTwitch : public Component {
public:
    TwitchPattern pattern;

    // Wider kicks and shorter pauses.
    void MakeStronger();
    float Strength() const { return _strengthMultiplier; }

    void OnCreate() override;
    void OnEnable() override { _loop = StartRoutine(Loop()); }
    void OnDisable() override { _loop.Stop(); }

private:
    Routine Loop();
    Routine Burst();
    float DrawPause() const;
    bool IsAttached() const;

    Ref<RagdollBalance> _balance;
    engine::RoutineHandle _loop;
    float _strengthMultiplier = 1.0f;
};

// Makes every limb of a character twitch, and harder with each further injection.
class SeizureSyringe : public SyringeEntity2D {
public:
    TwitchPattern pattern;

    void OnInjectStart(Ref<PhysicalEntity2D> target) override;
};
