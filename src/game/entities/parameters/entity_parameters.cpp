/*
 * Runs an entity's named buttons and sliders. Press and Set look up an entry by name and type,
 * offer it to the subclass hook, and fall back on the built-in action when the hook answers false.
 * Slider values travel both ways: InitializeSliders reads them from the object, clamps them and
 * writes them back, while Set starts from the caller's value. The references to body, target and
 * entity must be in place before the sliders are read.
 */
#include "game/entities/parameters/entity_parameters.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/constructions/blocks/block_view.h"
#include "game/constructions/clusters/in_air_blocks_collection.h"
#include "game/constructions/figures/freeze_blocks_controller.h"
#include "game/effects/pool/special_particle_spawn_controller.h"
#include "game/entities/blocks/block_hierarchy.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/destroy_controller.h"
#include "game/weapons/bombs/bomb.h"

namespace Game::Core {
namespace {

// A floor above zero, so that a slider whose range reaches zero or below can neither flatten nor
// mirror the target.
constexpr float kSmallestScale = 0.0001f;
constexpr float kFlipValue = -1.0f;

bool HasKey(std::string_view name, std::string_view key) {
    return engine::EqualsIgnoringCase(engine::Trimmed(name), engine::Trimmed(key));
}

// Drops the old sign first, so the result depends on the flag alone: -2 gives 2 when not flipped
// and stays -2 when flipped.
float Mirrored(float scale, bool isFlipped) { return isFlipped ? -std::abs(scale) : std::abs(scale); }

}  // namespace

void EntityParameters::OnCreate() {
    // Must come first, because the sliders read their values from the target and the body.
    TakeReferences();
    InitializeSliders();
}

void EntityParameters::OnValidate() {
    if (!target) target = Object();
    for (EntityParam& p : parameters) {
        // Clamping needs the minimum first, so a range entered as {5, 0.5} is turned into {0.5,
        // 5}.
        if (p.type == EntityParamType::Slider && p.range.x > p.range.y) std::swap(p.range.x, p.range.y);
    }
    SortParameters();
}

void EntityParameters::OnReset() {
    TakeReferences();
    if (parameters.empty()) {
        using namespace ParamKey;
        for (const auto key : {kFreeze, kScale, kGravity, kFlipVertical, kFlipHorizontal, kNonExplosive, kDelete}) {
            // A bomb gets no "non-explosive" button. "activate" is not among the usual entries and
            // has to be added by whoever needs it.
            if (key != kNonExplosive || !Get<Bomb>()) parameters.push_back(EntityParam::Standard(key));
        }
    }
    SortParameters();
}

void EntityParameters::TakeReferences() {
    if (!rb) rb = Get<engine::RigidBody>();
    if (!target) target = Object();
    if (!entity) entity = Get<PhysicalEntity2D>();
}

// The fallback is looked up on each call and not stored, so a body that is replaced later is still
// found.
Ref<engine::RigidBody> EntityParameters::CurrentBody() const { return rb ? rb : Get<engine::RigidBody>(); }

std::string EntityParameters::Key(std::string_view s) { return engine::ToLower(engine::Trimmed(s)); }

int EntityParameters::FindIndex(std::string_view name) const {
    // The first match wins, so a name should occur once in a list.
    const auto found = std::ranges::find_if(parameters, [name](const EntityParam& p) { return HasKey(p.name, name); });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int EntityParameters::FindIndex(std::string_view name, EntityParamType type) const {
    const int index = FindIndex(name);
    return index >= 0 && parameters[index].type == type ? index : -1;
}

void EntityParameters::SortParameters() {
    const int index = FindIndex(ParamKey::kDelete);
    // Moves one entry to the end and keeps the order of the others: a, delete, b, c becomes a, b,
    // c, delete.
    if (index >= 0) std::rotate(parameters.begin() + index, parameters.begin() + index + 1, parameters.end());
}

void EntityParameters::Clone(const std::vector<EntityParam>& newParameters) {
    parameters = newParameters;
    // Marked sliders give up the copied value for this object's own. The others keep the copied
    // value, which is stored but not applied.
    InitializeSliders();
    SortParameters();
}

void EntityParameters::ReloadIcons() {
    for (EntityParam& p : parameters) {
        // Key lowers "flip V" to the "flip v" that the table knows. A name outside the table
        // yields no icon and keeps the sprite it has.
        if (const auto icon = EntityParam::Standard(Key(p.name)).sprite) p.sprite = icon;
    }
}

bool EntityParameters::Press(std::string_view name) {
    const int index = FindIndex(name, EntityParamType::Button);
    if (index < 0) return false;

    // A copy, because an action may replace the list.
    const EntityParam p = parameters[index];
    // Flips and explosion defense act before the hook is asked, so a subclass cannot hold them
    // back by answering true; it has to override the Apply methods.
    if (HasKey(p.name, ParamKey::kFlipVertical)) ApplyFlipVertical(kFlipValue);
    if (HasKey(p.name, ParamKey::kFlipHorizontal)) ApplyFlipHorizontal(kFlipValue);
    if (HasKey(p.name, ParamKey::kNonExplosive)) ApplyExplosionDefense();
    if (!OnPressButton(p)) PressButtonDefault(p.name, true);
    return true;
}

// The particle flag governs the freeze effect only; activation plays its own either way.
void EntityParameters::PressButtonDefault(std::string_view key, bool isPlayParticle) {
    if (key == ParamKey::kFreeze) {
        if (isPlayParticle) SpecialParticleSpawnController::Instance()->PlayFreezeParticle(Position());
        ApplyFreeze();
    } else if (key == ParamKey::kDelete) {
        ApplyDelete();
    } else if (key == ParamKey::kActivate) {
        ApplyActivate();
    }
}

bool EntityParameters::Set(std::string_view name, float newValue, float& applied) {
    // Set even on failure, so a caller that ignores the result gets its own value back.
    applied = newValue;
    const int index = FindIndex(name, EntityParamType::Slider);
    if (index < 0) return false;

    applied = engine::Clamp(newValue, parameters[index].range.x, parameters[index].range.y);
    // Stored before the hook runs, so code called from there already reads the new value. With a
    // range of {-2, 2}, a request for 3 is stored and applied as 2.
    parameters[index].value = applied;
    const EntityParam p = parameters[index];
    if (!OnApplySlider(p, applied)) ApplySliderInternal(p, applied);
    return true;
}

bool EntityParameters::Set(std::string_view name, float newValue) {
    float applied = 0.0f;
    return Set(name, newValue, applied);
}

bool EntityParameters::Get(std::string_view name, float& value) const {
    const int index = FindIndex(name, EntityParamType::Slider);
    value = index >= 0 ? parameters[index].value : 0.0f;
    return index >= 0;
}

void EntityParameters::SetImmediate(std::string_view name, float newValue) {
    const int index = FindIndex(name, EntityParamType::Slider);
    if (index >= 0) parameters[index].value = newValue;
}

void EntityParameters::InitializeSliders() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Going by index, with the size read anew each round, stays valid if an overridden apply
        // step changes the list.
        if (parameters[i].type == EntityParamType::Slider && parameters[i].initializeFromObject) InitializeSlider(i);
    }
}

void EntityParameters::InitializeSlider(std::size_t index) {
    EntityParam& entry = parameters[index];
    // The clamped value is also applied, so this can change the object: a scale of 8 with a range
    // of {0.5, 5} brings the object down to 5.
    entry.value = engine::Clamp(GetInitialValueFor(entry.name, entry.value), entry.range.x, entry.range.y);
    // The reference must not be used after this copy, since an override called below may replace
    // the list.
    const EntityParam p = entry;

    // Reading a slider from the object must not undo a mirror: the blocks welded to it would change sides.
    const Vec2 before = target ? target->LocalScale() : Vec2(1.0f);
    ApplySliderInternal(p, p.value);
    if (!target) return;
    const Vec2 after = target->LocalScale();
    // With an x scale of -2, the slider reads and applies 2, and this step puts the minus sign
    // back.
    target->SetLocalScale({Mirrored(after.x, before.x < 0.0f), Mirrored(after.y, before.y < 0.0f)});
}

float EntityParameters::GetInitialValueFor(std::string_view paramName, float defaultValue) const {
    // The slider holds a size without a sign, taken from x alone; the sign belongs to the flips.
    if (HasKey(paramName, ParamKey::kScale)) return target ? std::abs(target->LocalScale().x) : 1.0f;
    const auto body = CurrentBody();
    return body && HasKey(paramName, ParamKey::kGravity) ? body->GravityScale() : defaultValue;
}

void EntityParameters::ApplySliderInternal(const EntityParam& p, float v) {
    if (HasKey(p.name, ParamKey::kScale)) ApplyScale(v);
    if (HasKey(p.name, ParamKey::kGravity)) ApplyGravity(v);
}

void EntityParameters::ApplyScale(float v) {
    if (target) target->SetLocalScale(std::max(v, kSmallestScale));
}

void EntityParameters::ApplyGravity(float v) {
    if (const auto body = CurrentBody()) body->SetGravityScale(v);
}

void EntityParameters::ApplyFlipVertical(float /*v*/) {
    if (!target) return;
    IsFlippedVertically = !IsFlippedVertically;
    const Vec2 scale = target->LocalScale();
    // The sign follows the toggled flag and the size stays: {2, 3} becomes {2, -3} on the first
    // press and {2, 3} again on the second.
    target->SetLocalScale({scale.x, Mirrored(scale.y, IsFlippedVertically)});
}

void EntityParameters::ApplyFlipHorizontal(float /*v*/) {
    if (!target) return;
    IsFlippedHorizontally = !IsFlippedHorizontally;
    const Vec2 scale = target->LocalScale();
    target->SetLocalScale({Mirrored(scale.x, IsFlippedHorizontally), scale.y});
}

void EntityParameters::ApplyExplosionDefense() { IsExplosionDefenseEnabled = !IsExplosionDefenseEnabled; }

void EntityParameters::ApplyFreeze() {
    if (!CurrentBody() || !entity) return;
    // An entity that is itself frozen is released. Otherwise a figure found in its cluster is
    // handed to the controller, and only without one is the entity pinned by its own constraints.
    if (entity->IsFrozen()) {
        entity->SetConstrains(engine::Constraints::None);
    } else if (const auto figure = FindLargestFigureInCluster(Get<BlockView>())) {
        FreezeBlocksController::Instance()->Unfreeze(figure->Get<PhysicalEntity2D>());
    } else {
        entity->SetConstrains(engine::Constraints::FreezeAll);
    }
}

void EntityParameters::ApplyDelete() {
    // Does nothing until the owner has called InitDestroy.
    if (_destroyed) DestroyHandler(_destroyed);
}

void EntityParameters::ApplyActivate() {
    applyActivate.Raise();
    SpecialParticleSpawnController::Instance()->PlayActivateParticle(Position());
}

void EntityParameters::CheckFreeze() {
    const auto view = Get<BlockView>();
    const auto inAir = engine::Find<InAirBlocksCollection>();
    if (!view || !inAir) return;
    for (const auto& cluster : inAir->AllClusters()) {
        // Walks a copy, so that the loop holds even if freezing a block changes the cluster.
        const BlockList blocks = cluster->blocks;
        if (std::ranges::find(blocks, view) == blocks.end()) continue;
        for (const auto& other : blocks) {
            const auto others = other && other != view ? other->Get<EntityParameters>() : nullptr;
            if (others) others->PressButtonDefault(ParamKey::kFreeze, false);
        }
        // Only the first cluster that holds this block is handled, and the list of clusters is not
        // touched again after the presses.
        return;
    }
}

}  // namespace Game::Core
