/*
 * Turns a profile into an emitter with a drawn clip and starts it; a positional sound first
 * changes the volume of those already playing. PlayAt depends on its order: build the emitter,
 * drop destroyed ones from _list, quiet the crowd, add and start the new sound, then update what
 * is remembered for the next call. Play2D shares the building and the start but stays out of
 * _list.
 */
#include "game/effects/sound/sound_manager.h"

#include "game/characters/flesh/flesh.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/effects/pieces/piece_view.h"
#include "game/effects/sound/multy_sound_profile.h"
#include "game/entities/blocks/block.h"
#include "game/interaction/grab/physical_entity_controls.h"

namespace Game::Audio {
namespace {

using Entity = Ref<Core::PhysicalEntity2D>;

bool IsPiece(Entity entity) { return entity && PieceView::IsNamedAsPiece(entity->Object()); }

// Looks at the direct parent only, so an entity nested deeper under a character gives nothing.
Ref<HumonoidController> HumanoidAbove(Entity entity) {
    const Ref<SceneObject> parent = entity ? entity->Object().Parent() : nullptr;
    return parent ? parent->Get<HumonoidController>() : nullptr;
}

bool BelongsTo(Ref<HumonoidController> humanoid, Entity entity) {
    return humanoid && entity && std::ranges::count(humanoid->GetAllEntities(), entity) > 0;
}

// To hold a limb is to hold its character.
bool IsHeldWith(Entity grabbed, Entity entity) {
    // A limb whose parent is no humanoid is compared by itself, like any other entity.
    const Ref<HumonoidController> humanoid = grabbed.As<Flesh>() ? HumanoidAbove(grabbed) : nullptr;
    return humanoid ? BelongsTo(humanoid, entity) : entity == grabbed;
}

void Start(SoundEmitter& emitter, const SoundProfile& profile, Ref<engine::AudioClip> clip) {
    // Volume and pitch are drawn in statements of their own because C++ does not fix the order in
    // which arguments are evaluated. The random numbers are thus used in the order volume, pitch,
    // delay.
    const float volume = profile.PickVolume();
    const float pitch = profile.PickPitch();
    emitter.Play(clip, volume, pitch, profile.PickDelay());
}

}  // namespace

void SoundManager::OnCreateInstance() {
    if (!emittersRoot) emittersRoot = Object();

    const MultySoundProfile builtIn;
    const Ref<MultySoundProfile> asset = Resources::Load<MultySoundProfile>(MultySoundProfile::kPath);
    if (!asset) Log::Warning("MultySoundProfile not found in Resources. Using default values.");
    const MultySoundProfile& table = asset ? *asset : builtIn;
    _volumeByAmounts = table.VolumeByAmounts();
    // An asset without rows takes the built-in ones but keeps its own volume for crowds out of
    // range.
    if (_volumeByAmounts.empty()) _volumeByAmounts = builtIn.VolumeByAmounts();
    _volumeOutOfRange = table.VolumeOutOfRange();
}

Ref<SoundEmitter> SoundManager::PlayAt(Ref<SoundProfile> profile, Vec2 worldPos, Entity physicalEntity) {
    Ref<engine::AudioClip> clip;
    const Ref<SoundEmitter> emitter = CreateEmitter(profile, "SND_", clip);
    if (!emitter) return {};
    emitter->Object().SetPosition(worldPos);
    emitter->SetEntity(physicalEntity);

    const auto controls = engine::Find<PhysicalEntityControls>();
    const Entity held = controls ? controls->entity : nullptr;
    // Destroyed emitters have to go first, since QuietCrowd dereferences each entry. The new
    // emitter joins the list only after that call, or it would be turned down with the rest.
    engine::EraseDestroyed(_list);
    QuietCrowd(held && controls->HasGrab ? held : nullptr);
    _list.push_back(emitter);
    Start(*emitter, *profile, clip);
    // Has to follow QuietCrowd, which judges by the flags that earlier sounds left behind.
    RememberSound(physicalEntity, held);
    return emitter;
}

Ref<SoundEmitter> SoundManager::PlayAtTransform(Ref<SoundProfile> profile, Ref<SceneObject> t) {
    return PlayAt(profile, t ? t->Position() : Vec2());
}

Ref<SoundEmitter> SoundManager::Play2D(Ref<SoundProfile> profile) {
    Ref<engine::AudioClip> clip;
    const Ref<SoundEmitter> emitter = CreateEmitter(profile, "SND2D_", clip);
    if (!emitter) return {};
    emitter->Source->SpatialBlend = 0.0f;
    Start(*emitter, *profile, clip);
    return emitter;
}

void SoundManager::StopAllSounds() {
    for (const Ref<SoundEmitter>& emitter : _list) {
        if (emitter) engine::Destroy(emitter->Object());
    }
    _list.clear();
}

float SoundManager::CalculateVolumeMultiplier(int emitterCount) const {
    // Finds the first key that is not below the count. With rows 1, 3, 5 and 8, a crowd of 4 takes
    // the row of 5, and a crowd of 9 finds no row.
    const auto row = _volumeByAmounts.lower_bound(emitterCount);
    return row == _volumeByAmounts.end() ? _volumeOutOfRange : row->second;
}

Ref<SoundEmitter> SoundManager::CreateEmitter(Ref<SoundProfile> profile, std::string_view prefix,
                                              Ref<engine::AudioClip>& clip) {
    // What dies with the scene may still ask for a sound.
    if (!soundEnabled || !emittersRoot || !emittersRoot->IsActive()) return {};
    // The clip is drawn before the object is made, so a profile that yields none leaves no empty
    // child behind.
    if (!profile || !profile->TryPickClip(clip)) return {};
    auto& emitter = emittersRoot->AddChild(std::string(prefix) + clip->Name).Add<SoundEmitter>();
    emitter.ConfigureFromProfile(*profile);
    return emitter;
}

// While something is grabbed, sounds without an owner and those of what is held are left out of
// the crowd. The volume found replaces the current one outright, whatever the profile had drawn.
void SoundManager::QuietCrowd(Entity grabbed) {
    const auto isInCrowd = [&](const Ref<SoundEmitter>& emitter) {
        const Entity owner = emitter->PhysicalEntity2D;
        if (!emitter->Source->IsPlaying() || ContinuesLastSound(owner)) return false;
        return !grabbed || (owner && !IsHeldWith(grabbed, owner));
    };
    const float volume = CalculateVolumeMultiplier(static_cast<int>(std::ranges::count_if(_list, isInCrowd)));
    for (const Ref<SoundEmitter>& emitter : _list) {
        if (isInCrowd(emitter)) emitter->Source->Volume = volume;
    }
}

bool SoundManager::ContinuesLastSound(Entity owner) const {
    return (_isLastBlockSound && IsPiece(owner)) || (_isLastFlesh && BelongsTo(_humonoidController, owner));
}

// Holding a block sets the block flag; after the release it lasts as long as each new sound comes
// from a piece, and the first sound of another owner clears it. The flesh flag works alike with
// the remembered character, so it is computed before that character is replaced.
void SoundManager::RememberSound(Entity owner, Entity held) {
    _isLastBlockSound = (_isLastBlockSound && IsPiece(owner)) || held.As<Block>();
    _isLastFlesh = (_isLastFlesh && BelongsTo(_humonoidController, owner)) || held.As<Flesh>();
    if (const auto humanoid = HumanoidAbove(held); humanoid && _isLastFlesh) _humonoidController = humanoid;
}

}  // namespace Game::Audio
