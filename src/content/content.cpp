/*
 * Registers all the game's content by calling the Define function of each module once, in a fixed
 * order.
 */
#include "content/content.h"

#include "content/blocks/blocks.h"
#include "content/characters/characters.h"
#include "content/demos/demos.h"
#include "content/effects/effects.h"
#include "content/items/item_kit.h"
#include "content/materials/materials.h"
#include "content/recorder/recorder.h"
#include "content/scenes/sandbox.h"
#include "content/scenes/shell.h"
#include "content/scenes/tutorial.h"
#include "content/services/services.h"
#include "content/ui/screen.h"
#include "content/vehicles/vehicles.h"
#include "content/weapons/explosives.h"
#include "content/weapons/firearms.h"
#include "content/weapons/melee.h"
#include "content/weapons/syringes.h"

namespace content {

// Builders look other assets up by name, so whatever they ask for must be defined before they run.
void DefineAll() {
    DefineShellAssets();
    DefineTutorial();
    DefineEffects();
    DefineServices();
    DefineMaterials();
    DefineParameterIcons();
    DefineBlocks();
    DefineFirearms();
    DefineExplosives();
    DefineVehicles();
    DefineCharacters();
    DefineMeleeWeapons();
    DefineSyringes();
    DefineScreen();
    DefineRecorder();
    DefineSandboxScene();
    // The walking demo instantiates "Items/Worker", so the characters must be defined by the time
    // its scene is built.
    DefineDemos();
}

}  // namespace content
