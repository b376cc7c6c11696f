/*
 * Turns short rows of settings into sound profiles registered under "Sounds/". Each row becomes a
 * fill function that looks up the clips and sets volume, pitch, priority and reach when the
 * profile is filled. Defining, finding and loading all build their paths with the same helper, so
 * a name such as "world/door_open" means the same in each. The profiles have to be defined before
 * they are looked up or loaded together.
 */
#include "content/effects/sounds.h"

#include "game/effects/sound/multy_sound_profile.h"

namespace content {
namespace {

using Game::Audio::MultySoundProfile;
using Game::Audio::SoundProfile;

// Measured against the default of 128: a voice at 32 outlasts the ordinary ones, and one at 200 is
// given up before them.
constexpr int kUrgent = 32;
constexpr int kExpendable = 200;
constexpr Vec2 kVolumeSpread{0.85f, 1.0f};

// clang-format off
constexpr Sound kSounds[] = {
    {.Name = "weapons/pistol",       .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/revolver",     .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/carbine",      .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/machine_gun",  .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/shotgun",      .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/sniper_rifle", .PitchSpread = 0.05f, .Carries = 10},
    {.Name = "weapons/cannon",       .Carries = 14, .Priority = kUrgent},
    {.Name = "weapons/explosion",    .Carries = 14, .Priority = kUrgent},
    {.Name = "weapons/ricochet"},
    {.Name = "weapons/stab"},
    {.Name = "weapons/blade_stick"},
    {.Name = "weapons/blade_pull"},
    {.Name = "weapons/syringe"},
    {.Name = "weapons/fuse",         .PitchSpread = 0},

    {.Name = "bodies/bone_crack"},
    {.Name = "bodies/tear"},
    {.Name = "bodies/punch"},
    {.Name = "bodies/blood_splash", .Volume = 0.5f, .PitchSpread = 0.2f, .Carries = 8, .Priority = kExpendable},

    {.Name = "vehicles/enter", .PitchSpread = 0},
    {.Name = "vehicles/leave", .PitchSpread = 0},
    {.Name = "vehicles/detach"},

    {.Name = "world/door_open"},
    {.Name = "world/door_close"},
    {.Name = "world/bed_spring"},
    // It is played from the middle of the backdrop, and is to be heard all over the room.
    {.Name = "world/wall_crack", .Carries = 40},
};
// clang-format on

constexpr std::string_view kInterfaceSounds[] = {"click",  "panel_open", "panel_close", "page",
                                                 "delete", "freeze",     "clear"};
// Families rather than single materials: planks and timber both sound as "wood". Each of the 12 is
// combined with three events below, which makes 36 profiles.
constexpr std::string_view kMaterialSounds[] = {"wood",  "stone",    "brick", "soil",  "sand", "glass",
                                                "metal", "obsidian", "cloth", "flesh", "tnt",  "plastic"};

std::string PathOf(std::string_view name) { return "Sounds/" + std::string(name); }

}  // namespace

void DefineSound(const Sound& sound) {
    // The name is copied into a string of its own because sound.Name may view a temporary, as it
    // does for the interface and material rows, where fmt::format's result is gone once the call
    // ends. Inside the function use `name`, not sound.Name.
    Resources::Define<SoundProfile>(PathOf(sound.Name), [sound, name = std::string(sound.Name)](SoundProfile& profile) {
        profile.clips = engine::LoadAudioClips(name);
        profile.baseVolume = sound.Volume;
        // A spread of 0.05 gives a range of 0.95 to 1.05; a spread of 0 pins the pitch at 1.
        profile.pitchRange = {1.0f - sound.PitchSpread, 1.0f + sound.PitchSpread};
        profile.priority = sound.Priority;
        // The camera jumps about, which would bend every pitch.
        profile.dopplerLevel = 0.0f;
        // A sound without a place gets no spatial blend, and its random volume and minimum
        // distance stay as the profile has them, so its volume is not varied here.
        if (sound.Carries > 0.0f) {
            profile.randomVolume = kVolumeSpread;
            profile.minDistance = sound.Carries;
        } else {
            profile.spatialBlend = 0.0f;
        }
    });
}

Ref<SoundProfile> FindSound(std::string_view name) { return Resources::Load<SoundProfile>(PathOf(name)); }

void LoadEverySound() {
    engine::AudioClip::ReadEveryHeader();
    Resources::LoadAll<SoundProfile>(PathOf(""));
}

void DefineSounds() {
    for (const Sound& sound : kSounds) DefineSound(sound);
    for (const std::string_view name : kInterfaceSounds) {
        // Carries has to be set to 0 here, or the default of 9 would give a button click a place
        // in the room.
        DefineSound({.Name = fmt::format("interface/{}", name), .PitchSpread = 0, .Carries = 0, .Priority = kUrgent});
    }
    for (const std::string_view material : kMaterialSounds) {
        for (const std::string_view event : {"create", "hit", "break"}) {
            // "wood" yields "materials/wood_create", "materials/wood_hit" and
            // "materials/wood_break". Volume, reach and priority keep the defaults of 1, 9 and
            // 128.
            DefineSound({.Name = fmt::format("materials/{}_{}", material, event), .PitchSpread = 0.1f});
        }
    }
    Resources::Define<MultySoundProfile>(MultySoundProfile::kPath);
}

}  // namespace content
