#pragma once

#include <memory>

#include "game/war_ai/states/war_state.h"

class BaseItemView;
class EntityWarAiHandler;
class WeaponView;

// The base of a war rule: it keeps a state machine for each character, and knows who and what there is to fight with.
class WarRoster : public IAiConditional {
public:
    ~WarRoster() override;

    // The registered ones, then those that stood in the scene at start-up.
    virtual CharacterList GetCharacterViews() const;
    EntityList GetWeaponViews() const;

    // While war runs, the character joins in at once.
    void AddEntityWarAiHandler(CharacterView& character);
    void OnAdd(Ref<BaseItemView> view);
    void ChangeWarState();

protected:
    WarRoster(CharacterList characters, std::vector<Ref<WeaponView>> weapons);

    bool IsWar() const { return _isWar; }
    // Drops the machines of characters that are gone. Their guns cease fire.
    void DismissRemoved();

    std::vector<std::unique_ptr<EntityWarAiHandler>> _entityWarAiHandlers;

private:
    virtual void StartWar() = 0;
    virtual void StopWar() = 0;

    CharacterList _startedCharacterViews;
    std::vector<Ref<WeaponView>> _startedWeaponViews;
    bool _isWar = false;
};
