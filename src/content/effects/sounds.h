#pragma once

#include <string_view>

#include "game/effects/sound/sound_profile.h"

namespace content {

// A sound profile in a line. Each play picks one of the variants of `Name` in assets/sounds.
struct Sound {
    std::string_view Name;
    float Volume = 1.0f;
    // How far the pitch of a play may stray either way, so that repeats do not sound mechanical.
    float PitchSpread = 0.08f;
    // It is heard in full up to this far from the camera; 0 for a sound that has no place.
    float Carries = 9.0f;
    // When voices run out, the highest numbers fall silent first.
    int Priority = 128;
};

void DefineSound(const Sound& sound);
// The profile of a sound such as "world/door_open"; empty, and so silent, when there is none.
Ref<Game::Audio::SoundProfile> FindSound(std::string_view name);

// Reads the header of every sound file and loads every profile, so that a file that is missing or damaged throws an
// AssetError that names it before anything plays.
void LoadEverySound();

// Profiles for the materials, weapons, bodies, vehicles, world and interface, and the table of crowd volumes.
void DefineSounds();

}  // namespace content
