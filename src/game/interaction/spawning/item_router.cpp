/*
 * Turns inventory drags, armed taps and syringe duplications into items in the room. A drag makes
 * a ghost when it begins, moves it, and at the end either places it or takes it back. An armed tap
 * makes and places an item in one call, and so does a duplication. All three pass through
 * MakeCopy, Register and the create and place visitors. The drag lives in _spawnedGameplay and
 * _selected; while _spawnedGameplay is empty, moves and ends of a drag do nothing.
 */
#include "game/interaction/spawning/item_router.h"

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "game/characters/character_view.h"
#include "game/effects/sound/sound_manager.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/inventory/item_button.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/items/describe.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/spawning/drag_drop_controller.h"
#include "game/interaction/spawning/duplication.h"
#include "game/interaction/spawning/item_gameplay.h"
#include "game/interaction/spawning/item_visitors.h"
#include "game/interaction/spawning/transparency_item.h"
#include "game/shell/loop/coroutine_controller.h"
#include "game/weapons/syringes/dublicate_controller.h"
#include "game/weapons/syringes/dublicate_syringe.h"
#include "game/weapons/syringes/dublicated_character_view.h"

namespace {

// A character is made clear of the inventory, and comes under the finger with its first move.
constexpr Vec2 kCharacterOffsetPixels{500.0f, 0.0f};

// The visitor is built without arguments, so this suits CreateItemVisitor and PlaceItemVisitor but
// not AppearItemVisitor, which needs a gameplay component and an opacity.
template <typename Visitor>
void Apply(BaseItemView& view) {
    Visitor visitor;
    view.Accept(visitor);
}

// The first image named "Panel" wins, so another image of that name could be taken for the
// inventory. The fallback is the content of the scroll view around the button. With neither, the
// result is null and OnEnd places the ghost wherever it is dropped.
Ref<ui::Box> FindInventoryPanel(const ItemButton& firstButton) {
    for (const Ref<ui::Image>& image : engine::FindAll<ui::Image>()) {
        if (image->Name() == "Panel") return image->Box();
    }
    const Ref<ui::ScrollView> scrollView = firstButton.GetInParent<ui::ScrollView>();
    return scrollView ? scrollView->Content : nullptr;
}

// A duplicate may come without a library item; it is then left out of the registry.
void Register(Ref<BaseLibraryItem> item, BaseItemView& view) {
    const Ref<ItemController> registry = ItemController::Instance();
    if (registry && item) registry->Add(item, view);
}

ItemGameplay& EnsureGameplay(BaseItemView& view) {
    Ref<ItemGameplay> gameplay = view.Get<ItemGameplay>();
    if (!gameplay) {
        gameplay = view.Object().Add<ItemGameplay>();
        // Only a component added here takes the controller's layers; one that the template brings
        // keeps its own.
        gameplay->BlockSpawnLayers = DragDropController::Instance()->_blockSpawnLayers;
    }
    // Needed in both cases, because Place and CleanupDrag find the view through this field.
    gameplay->BaseItemView = view;
    return *gameplay;
}

void PlayCreationSounds(const BaseItemView& view) {
    const auto entity = view.GetInChildren<Game::Core::PhysicalEntity2D>();
    const auto sounds = Game::Audio::SoundManager::Instance();
    if (!entity || !entity->Material || !sounds) return;
    for (const auto& profile : entity->Material->CreateSfx) sounds->PlayAt(profile, entity->Position(), entity);
}

// Expects a component that has been through EnsureGameplay, since it dereferences BaseItemView.
void Place(ItemGameplay& gameplay) {
    gameplay.FinalizePlacement();
    Apply<PlaceItemVisitor>(*gameplay.BaseItemView);
}

}  // namespace

void ItemRouter::Init() {
    DragDropController::Instance()->TriedSpawnInArmMode.Add(this, &ItemRouter::TrySpawnInArmMode);
    DublicateController::Instance()->Dublicated.Add(this, &ItemRouter::OnDublicate);

    // Only the buttons in the list at this moment are subscribed; one added afterwards would not
    // be heard.
    const std::vector<Ref<ItemButton>>& buttons = UiItemController::Instance()->Buttons();
    for (const Ref<ItemButton>& button : buttons) {
        button->BeginDragged.Add(this, &ItemRouter::OnBeginDrag);
        button->Clicked.Add(this, &ItemRouter::OnClick);
        button->Canceled.Add(this, &ItemRouter::OnCancel);
        button->Dragged.Add(this, &ItemRouter::OnDrag);
        button->EndDragged.Add(this, &ItemRouter::OnEnd);
        button->Downed.Add(this, &ItemRouter::OnDown);
    }
    if (!buttons.empty()) _inventoryPanel = FindInventoryPanel(*buttons.front());
}

void ItemRouter::OnDown() { DragDropController::Instance()->SetState(DragDropType::Down); }

void ItemRouter::OnClick(Ref<ItemButton> button) {
    // A reference, so the assignments below change SelectedButton itself, which DragDropRouter
    // checks before it looks for taps.
    Ref<ItemButton>& armed = UiItemController::Instance()->SelectedButton;
    if (armed) armed->SetArmedVisuals(false);
    // A second click on the armed button disarms it. A click on button B while A is armed moves
    // the highlight and the selection to B, without a call to Disarm.
    if (armed == button) {
        armed = nullptr;
        DragDropController::Instance()->Disarm();
    } else {
        armed = button;
        armed->SetArmedVisuals(true);
    }
    DragDropController::Instance()->SetState(DragDropType::Clicked);
}

void ItemRouter::OnBeginDrag(Ref<ItemButton> button, Vec2 screenPoint) {
    DragDropController& dragDrop = *DragDropController::Instance();
    dragDrop.SetState(DragDropType::BeginDrag);
    // A drag that never reported its end may have left a ghost. It has to go before
    // _spawnedGameplay is overwritten, or nothing here could take it back.
    CleanupDrag();

    const Ref<BaseLibraryItem> item = UiItemController::Instance()->GetSelectedItem(button);
    // The offset is in pixels, so it is added before the conversion to world space: a drag that
    // begins at (300, 200) makes the character at the world point under (800, 200).
    if (item && item->Template.As<CharacterView>()) screenPoint += kCharacterOffsetPixels;
    _selected = button;
    _spawnedGameplay = SpawnObject(item, dragDrop.ScreenToWorld(screenPoint));
    if (_spawnedGameplay) _spawnedGameplay->PrepareForDrag(dragDrop.holdAlpha);
}

void ItemRouter::OnDrag(Ref<ItemButton> button, Vec2 screenPoint) {
    if (!_spawnedGameplay || button != _selected) return;
    _spawnedGameplay->MoveToPosition(DragDropController::Instance()->ScreenToWorld(screenPoint));
}

void ItemRouter::OnEnd(Ref<ItemButton> button, const ui::Pointer& pointer) {
    // Events from a button other than the one that began the drag must not move or place its
    // ghost.
    if (!_spawnedGameplay || button != _selected) return;
    if (_inventoryPanel && _inventoryPanel->ContainsScreenPoint(pointer.Position)) {
        CleanupDrag();
    } else {
        // The release point can differ from the last reported drag point, so the ghost is sent
        // there before it is placed.
        OnDrag(button, pointer.Position);
        // The member is emptied before placing, so that the CleanupDrag of the next drag cannot
        // destroy an item that is already placed.
        Place(*std::exchange(_spawnedGameplay, nullptr));
    }
    DragDropController::Instance()->SetState(DragDropType::EndDrag);
}

void ItemRouter::OnCancel(Ref<ItemButton> button) {
    // Cancelling another button leaves the current ghost alone, though the state still becomes
    // Cancel.
    if (button == _selected) CleanupDrag();
    DragDropController::Instance()->SetState(DragDropType::Cancel);
}

void ItemRouter::CleanupDrag() {
    const Ref<ItemGameplay> ghost = std::exchange(_spawnedGameplay, nullptr);
    if (!ghost) return;
    ghost->CancelPlacement();
    if (const Ref<ItemController> registry = ItemController::Instance()) registry->Remove(ghost->BaseItemView);
}

// There is no ghost stage, so PrepareForDrag is not called and _spawnedGameplay keeps its value.
// With nothing selected, SpawnObject returns empty and nothing is placed.
void ItemRouter::TrySpawnInArmMode(Vec2 screenPoint) {
    const Vec2 point = DragDropController::Instance()->ScreenToWorld(screenPoint);
    if (const Ref<ItemGameplay> item = SpawnObject(UiItemController::Instance()->SelectedItem(), point)) Place(*item);
}

BaseItemView& ItemRouter::MakeCopy(const BaseItemView& model, Vec2 point) {
    const float spawnZ = DragDropController::Instance()->_spawnZ;
    // The copy starts at angle zero, however the model is turned.
    SceneObject& copy = engine::Instantiate(model.Object(), {.Position = point, .Angle = 0.0f});
    // A NaN _spawnZ means that the copy keeps the depth of its model.
    copy.SetDepth(std::isnan(spawnZ) ? model.Object().Depth() : spawnZ);
    // Duplicates count too, but do not get the number in their names: an inventory item, a
    // duplicate and another inventory item use 1, 2 and 3, and only 1 and 3 are appended.
    ++_index;
    return *copy.Get<BaseItemView>();
}

Ref<ItemGameplay> ItemRouter::SpawnObject(Ref<BaseLibraryItem> item, Vec2 point) {
    if (!item || !item->Template) return {};
    BaseItemView& view = MakeCopy(*item->Template, point);
    Register(item, view);
    ItemGameplay& gameplay = EnsureGameplay(view);
    view.Object().Add<TransparencyItem>();
    view.Object().Name += std::to_string(_index);
    Apply<CreateItemVisitor>(view);
    PlayCreationSounds(view);
    return gameplay;
}

void ItemRouter::OnDublicate(Ref<BaseItemView> baseItemView, Vec3 newSpawnPosition,
                             Ref<DublicateSyringe> dublicateSyringe) {
    if (!baseItemView) return;
    const Ref<BaseLibraryItem> item = UiItemController::Instance()->GetBaseLibraryItem(baseItemView);
    // The library template is preferred, so that the copy starts from the pristine item; without
    // one, the live item itself is the model.
    const Ref<BaseItemView> model = item && item->Template ? item->Template : baseItemView;
    Log::Error("ON DUBLICATED {} /   n am e m{}   d e fa  lt {}", Describe(model), Describe(item),
               Describe(baseItemView));

    BaseItemView& copy = MakeCopy(*model, Vec2(newSpawnPosition));
    EnsureGameplay(copy);
    copy.Object().GetOrAdd<DublicatedCharacterView>();
    Log::Error(">>> {}   // {}", Describe(item), Describe(&copy));
    Register(item, copy);
    // Both visitors run within this call, so a copied character has its physics turned off and
    // then on again without being dragged between.
    Apply<CreateItemVisitor>(copy);
    PlayCreationSounds(copy);
    Apply<PlaceItemVisitor>(copy);

    CoroutineController::Instance()->RunCoroutine(WaitDuplicate(baseItemView, copy));
    // Inactive children are included, so that a syringe that is switched off is marked as well.
    for (const auto& syringe : copy.GetAllInChildren<DublicateSyringe>(Inactive::Include)) syringe->MarkAsClone();
    MakeSyringesEmpty(copy.Object());
    if (dublicateSyringe && copy.Get<CharacterView>()) dublicateSyringe->OnCloneCreate(copy.Object());
}
