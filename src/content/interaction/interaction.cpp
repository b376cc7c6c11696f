#include "content/interaction/interaction.h"

#include "content/materials/materials.h"
#include "content/room/room.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/settings.h"
#include "engine/render/camera.h"
#include "game/effects/sound/sound_profile.h"
#include "game/interaction/camera/camera_collision_clamp.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/clearing/clear_all.h"
#include "game/interaction/grab/physical_entity_controls.h"
#include "game/interaction/input/ui_input_gate.h"
#include "game/interaction/inventory/ui_item_controller.h"
#include "game/interaction/items/destroy_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/interaction/library/library_item_controller.h"
#include "game/interaction/spawning/drag_drop_controller.h"
#include "game/interaction/spawning/item_router.h"
#include "game/interaction/tools/parameter_tools.h"

namespace content {
namespace {

// The fence runs inside the borders. Only the camera's probe may meet it: a body that the walls push back into the room
// passes through it.
constexpr float kFenceDepth = 2.0f;
// How near the middle of the screen comes to a border. The closest zoom still shows the border from there.
constexpr float kCameraClearance = 2.5f;
constexpr Color kVoid = Color::Hex(0x151a24);

template <typename T>
T& AddController(SceneObject& parent) {
    return parent.AddChild(engine::ClassName(typeid(T))).template Add<T>();
}

// The walls share their layer with the blocks, so the camera is stopped by a line of its own.
void AddCameraFence() {
    const auto [low, high] = kRoom.Grown(kFenceDepth);
    SceneObject& fence = engine::CreateObject(std::string(kCameraFenceLayer));
    const engine::Layer layer = engine::Layers::Named(kCameraFenceLayer);
    fence.SetLayer(layer);
    for (engine::Layer other = 0; other < engine::Layers::kCount; ++other) {
        engine::physics::IgnoreLayerCollision(layer, other);
    }
    fence.Add<engine::EdgeCollider>(std::vector<Vec2>{low, {high.x, low.y}, high, {low.x, high.y}, low});
}

void AddCamera(PhysicalEntityControls& grab) {
    SceneObject& object = engine::CreateObject("Main Camera");
    auto& camera = object.Add<engine::Camera>();
    camera.Background = kVoid;
    object.Add<engine::AudioListener>();
    object.Add<CameraControls>()._entityControls = grab;

    auto& clamp = object.Add<CameraPointCollisionClamp2D>();
    clamp._targetCamera = camera;
    clamp._collisionMask = engine::LayerMask::Named({kCameraFenceLayer});
    clamp._probeRadius = kFenceDepth + kCameraClearance;
    AddCameraFence();
}

}  // namespace

engine::LayerMask PickableLayers() {
    return engine::physics::kDefaultQueryMask & ~engine::LayerMask::Named({kCameraFenceLayer});
}

void AddInteraction() {
    SceneObject& root = engine::CreateObject("Interaction");
    // In this order in every frame: the gate sorts the fingers, the grab takes its own, and the camera gets the rest.
    AddController<UIInputGate>(root);
    auto& grab = AddController<PhysicalEntityControls>(root);
    grab.pickMask = PickableLayers();
    AddCamera(grab);

    AddController<ItemController>(root);
    AddController<DestroyController>(root);
    AddController<LibraryItemController>(root);
    AddController<UiItemController>(root);
    AddController<DragDropController>(root)._blockSpawnLayers = PickableLayers();
    AddController<ClearAllController>(root)._clearWhoosh = FindSound("interface/clear");
    AddController<GrabbedController>(root)._datasByTypes = {
        {ToolModeType::Delete, {FindSound("interface/delete")}},
        {ToolModeType::Freeze, {FindSound("interface/freeze")}},
    };
    root.Add<LibraryItemWindow>();
    root.Add<ItemWindow>();
}

}  // namespace content
