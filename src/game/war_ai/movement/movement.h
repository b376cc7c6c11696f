#pragma once

// A way of getting a character about. Its owner calls Update once a frame.
class IMovement {
public:
    virtual ~IMovement() = default;

    virtual void Update() = 0;
    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0;
};

// For a character with nowhere to go.
class NoMovement : public IMovement {
public:
    void Update() override {}
    void StartMovement() override {}
    void StopMovement() override {}
};
