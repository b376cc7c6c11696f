/*
 * Starts a television's voice, and slides a tape band from start to end in a loop.
 */
#include "game/effects/props/tv_props.h"

#include "engine/audio/audio_source.h"

void TVtutorial::OnStart() {
    if (const auto voice = GetInChildren<engine::AudioSource>()) voice->Play();
}

void TVvhs::OnStart() {
    if (startLocalPosition == Vec2()) startLocalPosition = Object().LocalPosition();
    Object().SetLocalPosition(startLocalPosition);
}

void TVvhs::OnFrame() {
    // Keeps the division below from zero; the band then rests at its start.
    if (duration <= 0.0f) return;
    // With a duration of 1, 0.95 + 0.1 wraps to 0.05.
    _elapsed = engine::Repeat(_elapsed + Time::Delta(), duration);
    Object().SetLocalPosition(engine::Lerp(startLocalPosition, endLocalPosition, _elapsed / duration));
}
