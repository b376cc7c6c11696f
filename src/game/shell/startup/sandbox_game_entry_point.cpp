/*
 * Builds the game scene's router list, in which the order of the type arguments is the order of
 * the start. The base class takes the list, calls Init from front to back, by default a few in
 * each frame, and later calls Exit in the same order. Every call makes new router objects, so
 * nothing is carried over in the list itself.
 */
#include "game/shell/startup/sandbox_game_entry_point.h"

#include "game/characters/ragdoll/ragdoll_balance_router.h"
#include "game/constructions/explosions/boom_router.h"
#include "game/constructions/figures/destroy_router.h"
#include "game/constructions/figures/freeze_router.h"
#include "game/constructions/figures/move_blocks_router.h"
#include "game/effects/blood/blood_color_router.h"
#include "game/effects/blood/blood_router.h"
#include "game/effects/haptics/vibration_router.h"
#include "game/effects/optimization/optimization_router.h"
#include "game/effects/soot/soot_router.h"
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/inventory/tab_routers.h"
#include "game/interaction/inventory/ui_item_router.h"
#include "game/interaction/library/library_item_controller.h"
#include "game/interaction/parameters/quick_buttons.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/spawning/item_router.h"
#include "game/interaction/spawning/tap_to_spawn.h"
#include "game/interaction/tools/tool_ui_router.h"
#include "game/services/ads/ad_router.h"
#include "game/services/carousel/swipe_menu_router.h"
#include "game/services/connection/game_connection_checker.h"
#include "game/services/events/event_router.h"
#include "game/services/notifications/alarm_notification_router.h"
#include "game/services/notifications/push_notification_router.h"
#include "game/services/remote_config/firebase_router.h"
#include "game/shell/config/config_routers.h"
#include "game/shell/loop/update_router.h"
#include "game/shell/save/clear_save_router.h"
#include "game/shell/tools/factory_controller.h"
#include "game/shell/tutorial/education_router.h"
#include "game/war_ai/ai_router.h"
#include "game/weapons/bombs/bomb_router.h"
#include "game/weapons/syringes/syringe_router.h"
#include "game/weapons/tool_router.h"

namespace {

// Makes one default-constructed router for each type argument. The list owns them through IRouter
// pointers.
template <typename... Router>
RouterList Make() {
    // The fold over the comma operator runs from left to right, so Make<A, B>() puts A at index 0
    // and B at index 1. An initializer list would not do, because it copies its elements and a
    // unique_ptr cannot be copied.
    RouterList routers;
    (routers.push_back(std::make_unique<Router>()), ...);
    return routers;
}

}  // namespace

// The order carries dependencies. Those that listen for the configuration come before GlobalConfigRouter, which first
// publishes it; UiItemRouter makes the inventory buttons, ToolUiRouter the tools and EventRouter the event tiles for
// the routers after them. It is also the order of the per-frame actions.
RouterList SandboxGameEntryPoint::Routers() {
    // At the default of two routers a frame, GlobalConfigRouter is the eleventh and starts in the
    // sixth frame of routers, so its listeners must be among the first ten. UiItemRouter, the
    // fifteenth, starts in the eighth frame, and EventRouter, the twenty-second, in the eleventh.
    // A router added near the front moves all later ones back, and may change which of them share
    // a frame.
    return Make<UpdateRouter, ClearSaveRouter, LibraryItemRouter, GravityRouter, CameraRouter, ConnectionRouter,
                FirebaseRouter, ToolRouter, RagdollBalanceRouter, BloodColorRouter, GlobalConfigRouter,
                OptimizationRouter, FactoryRouter, InventoryRouter, UiItemRouter, TabRouter, ToolUiRouter,
                PushNotificationRouter, AlarmNotificationRouter, EducationRouter, AnimationRecorderRouter, EventRouter,
                SwipeMenuRouter, AdRouter, DragDropRouter, ItemRouter, BloodRouter, AiRouter, SootRouter,
                ExtraActivateButtonRouter, ExtraFreezeButtonRouter, BombRouter, VibrationRouter, FreezeRouter,
                DestroyRouter, MoveBlocksRouter, BoomRouter, SyringeRouter>();
}
