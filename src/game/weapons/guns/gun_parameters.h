#pragma once

#include "game/entities/parameters/entity_parameters.h"

class GunEntity2D;

// The parameters of a gun: "activate" toggles its firing, and "ricochet" whether its next bullets bounce.
class GunParameters : public Game::Core::EntityParameters {
public:
    static constexpr std::string_view kRicochet = "ricochet";

    // The one on the same object, unless the template sets it.
    Ref<GunEntity2D> gun;

    static std::string KeyLocal(std::string_view name) { return Key(name); }

    void OnCreate() override;

protected:
    bool OnPressButton(const Game::Core::EntityParam& p) override;
    void ApplyFlipVertical(float v) override;
    void ApplyFlipHorizontal(float v) override;
    void ApplyActivate() override;
};
