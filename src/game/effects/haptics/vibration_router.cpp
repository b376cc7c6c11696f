/*
 * Signals failure when a bomb explodes. Init listens for added items, OnAdded subscribes to those
 * that are bombs, and the explosion is passed on to the haptics that VibrationController holds.
 */
#include "game/effects/haptics/vibration_router.h"

#include "game/effects/haptics/haptics_example.h"
#include "game/interaction/items/item_controller.h"
#include "game/weapons/bombs/bomb.h"
#include "platform/vibrator.h"

void VibrationRouter::Init() { ItemController::Instance()->Added.Add(this, &VibrationRouter::OnAdded); }

void VibrationRouter::Vibrate() { platform::Vibrator().VibrateDefault(); }

void VibrationRouter::Vibrate(std::int64_t milliseconds) { platform::Vibrator().Vibrate(milliseconds); }

void VibrationRouter::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    platform::Vibrator().VibratePattern(pattern, repeat);
}

void VibrationRouter::OnAdded(Ref<BaseItemView> view) {
    if (const auto bomb = view->Get<Bomb>()) bomb->OnExploded.Add(this, &VibrationRouter::OnExploded);
}

void VibrationRouter::OnExploded() {
    // With no haptics assigned in the controller, the explosion simply goes unfelt.
    if (const Ref<HapticsExample> haptics = VibrationController::Instance()->HapticsExample) haptics->FailureHaptic();
}
