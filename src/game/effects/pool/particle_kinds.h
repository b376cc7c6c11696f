#pragma once

// What the root component of an effect template tells the pool.
class IParticle {
public:
    virtual ~IParticle() = default;

    // How many may live before the oldest is used again; 0 or less for no limit.
    int MaxParticlesPerType = 5;
    // In seconds.
    int AutoCleanupTime = 5;
};

// An effect that is told each time it is made or used again.
class IAppearParticle : public IParticle {
public:
    virtual void Appear() = 0;
};

// What the green-blood option recolours.
class IBloodParticle : public IAppearParticle {};

class IBlockParticle : public IAppearParticle {};
