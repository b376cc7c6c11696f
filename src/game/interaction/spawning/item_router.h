#pragma once

#include "game/shell/router.h"
#include "game/shell/window.h"

namespace engine::ui {
class Box;
struct Pointer;
}  // namespace engine::ui

class BaseItemView;
class BaseLibraryItem;
class DublicateSyringe;
class ItemButton;
class ItemGameplay;

// Brings items into the room: dragged out of the inventory, tapped in while their button is armed, or copied by a
// syringe.
class ItemRouter : public IRouter {
public:
    void Init() override;

private:
    void OnDown();
    void OnClick(Ref<ItemButton> button);
    void OnBeginDrag(Ref<ItemButton> button, Vec2 screenPoint);
    void OnDrag(Ref<ItemButton> button, Vec2 screenPoint);
    void OnEnd(Ref<ItemButton> button, const ui::Pointer& pointer);
    void OnCancel(Ref<ItemButton> button);
    void TrySpawnInArmMode(Vec2 screenPoint);
    void OnDublicate(Ref<BaseItemView> baseItemView, Vec3 newSpawnPosition, Ref<DublicateSyringe> dublicateSyringe);

    // Empty for an item without a template.
    Ref<ItemGameplay> SpawnObject(Ref<BaseLibraryItem> item, Vec2 point);
    BaseItemView& MakeCopy(const BaseItemView& model, Vec2 point);
    // Takes back the ghost, if there is one.
    void CleanupDrag();

    // A ghost that is dropped on it is taken back.
    Ref<ui::Box> _inventoryPanel;
    // The ghost, and the button from which it is being dragged.
    Ref<ItemGameplay> _spawnedGameplay;
    Ref<ItemButton> _selected;
    // How many items have been made. It goes into their names, which tell them apart.
    int _index = 0;
};

class ItemWindow : public AbstractWindowUi {};
