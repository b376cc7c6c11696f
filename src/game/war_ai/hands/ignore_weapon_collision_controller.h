#pragma once

#include <vector>

#include "game/shell/scene_singleton.h"

class BaseBorderView;
class BaseItemView;
class CharacterView;

namespace Game::Core {
class PhysicalEntity2D;
}

using ColliderList = std::vector<Ref<engine::Collider>>;

// Switches contact off, or on, between each of one list and each of the other.
void IgnoreAll(const ColliderList& some, const ColliderList& others, bool ignore);

struct WeaponColliderData {
    Ref<Game::Core::PhysicalEntity2D> Weapon;
    Ref<CharacterView> Character;

    bool operator==(const WeaponColliderData&) const = default;
};

// Keeps a held weapon and its holder's hands from snagging on the holder, the room and other items. The colliders on a
// weapon's children, such as a blade's triggers, still meet everything but the holder.
class IgnoreWeaponCollisionController : public SceneSingleton<IgnoreWeaponCollisionController> {
public:
    void AddCollisions(const WeaponColliderData& data);
    // For whichever of the two is still there.
    void RemoveCollisions(const WeaponColliderData& data);
    // Gives them the room's borders back, until the next item is added.
    void RemoveSomeCollisions(const WeaponColliderData& data) const;

    void OnStart() override { StartRoutine(Listen()); }

private:
    struct Mask {
        WeaponColliderData data;
        ColliderList hands;
    };

    void OnFrame() override;

    Routine Listen();
    void OnAdded(Ref<BaseItemView> view);
    void Apply(const Mask& mask, bool ignore) const;
    void SetWeaponCollisions(const ColliderList& handsAndWeapon, bool ignore) const;
    void SetWeaponToWeaponCollisions(const WeaponColliderData& data, bool ignore) const;

    std::vector<Mask> _weapons;
    std::vector<Ref<BaseItemView>> _items;
    ColliderList _borders;
};
