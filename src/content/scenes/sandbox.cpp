/*
 * Registers the builder of the sandbox scene, which fills the scene area by area and adds the
 * entry point last, on an object of its own.
 */
#include "content/scenes/sandbox.h"

#include "content/constructions/constructions.h"
#include "content/effects/effects.h"
#include "content/interaction/interaction.h"
#include "content/recorder/recorder.h"
#include "content/room/room.h"
#include "content/scenes/shell.h"
#include "content/services/services.h"
#include "content/ui/screen.h"
#include "content/vehicles/vehicle_panel.h"
#include "content/war/war.h"
#include "content/weapons/bullets.h"
#include "content/weapons/syringes.h"
#include "game/shell/startup/sandbox_game_entry_point.h"

namespace content {
namespace {

void BuildSandbox() {
    AddInteraction();
    AddShell();
    AddScreen();
    AddRoom();
    AddEffects();
    // The event carousel becomes a child of MainInterface(), so this has to stay after AddScreen.
    AddServices();
    AddConstructions();
    AddSyringeControllers();
    AddBulletLayer();
    AddVehiclePanel();
    AddRecorder();
    AddWar();
    engine::CreateObject("Entry Point").Add<SandboxGameEntryPoint>();
}

}  // namespace

void DefineSandboxScene() { engine::Scene::Current().Define(kSandboxScene, BuildSandbox); }

}  // namespace content
