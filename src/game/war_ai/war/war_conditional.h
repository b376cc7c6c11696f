#pragma once

#include "game/war_ai/war/war_roster.h"

class AiWindow;

// The war rule. The war button and the Space key switch the war, which also ends when at most one character lives.
class WarConditional : public WarRoster {
public:
    WarConditional(CharacterList characters, std::vector<Ref<WeaponView>> weapons);

    static Ref<AiWindow> Window();

    void Update() override;
    // These two leave out the dead and the limp.
    CharacterList GetCharacterViews() const override;
    std::vector<Ref<EntityWarAiHandler>> EntityWarAiHandlers() const;

    void OnWar() { ChangeWarState(); }
    void OnStartTake(Ref<Game::Core::PhysicalEntity2D> entity);
    void OnEndTake(Ref<Game::Core::PhysicalEntity2D> entity);

private:
    void StartWar() override;
    void StopWar() override;
    void ShowButton(bool isVisible);

    Ref<EntityWarAiHandler> _lastReleaseHandler;
    bool _isButtonVisible = false;
};
