/*
 * Listens for new effects and new items and, while the green-blood flag is set, alters them right
 * after they are created. The flag follows the configuration's updates; colour and sprites come
 * from one asset that is loaded in Init. Sprays on a new character take the same path as any other
 * new effect, and its organ holders are then destroyed.
 */
#include "game/effects/blood/blood_color_router.h"

#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character_view.h"
#include "game/effects/blood/blood_particle.h"
#include "game/effects/pieces/pieces_controller.h"
#include "game/effects/pool/particle_controller.h"
#include "game/interaction/items/item_controller.h"
#include "game/shell/config/global_config_controller.h"

namespace {

constexpr std::ptrdiff_t kFleshBitCount = 3;

void SwapFleshBits(engine::ParticleSystem& bits, const std::vector<Ref<engine::Sprite>>& sprites) {
    auto& sheet = bits.Sprites;
    // Takes off three sprites at most: a sheet of five keeps its last two, and one of two is
    // emptied rather than erased past its end.
    sheet.erase(sheet.begin(), sheet.begin() + std::min(kFleshBitCount, std::ssize(sheet)));
    sheet.insert(sheet.end(), sprites.begin(), sprites.end());
}

void Recolor(const SceneObject& blood, Color color) {
    if (const auto stain = blood.Get<engine::SpriteRenderer>()) {
        // Keeps the stain's own alpha, which its fade may be driving at this moment.
        stain->Color = color.WithAlpha(stain->Color.a);
    } else if (blood.Get<engine::ParticleSystem>()) {
        for (const auto& drops : blood.GetAllInChildren<engine::ParticleSystem>()) drops->StartColor = color;
    }
}

}  // namespace

void BloodColorRouter::Init() {
    GlobalConfigController::Instance()->Updated.Add(this, &BloodColorRouter::UpdateConfig);
    _bloodColorSo = Resources::Load<BloodColorSO>(BloodColorSO::kPath);
    ParticleController::Instance()->AfterCreated.Add(this, &BloodColorRouter::OnCreated);
    ItemController::Instance()->Added.Add(this, &BloodColorRouter::OnAdded);
}

// The flag is read only when something is created, so blood that already exists keeps its colour.
void BloodColorRouter::UpdateConfig() { _isGreenBlood = LiveConfig().IsGreenBlood; }

void BloodColorRouter::OnCreated(Ref<SceneObject> effect) {
    if (!_isGreenBlood || !_bloodColorSo) return;
    if (const auto bits = effect->Get<engine::ParticleSystem>();
        bits && engine::Contains(effect->Name, kFleshBitsName)) {
        SwapFleshBits(*bits, _bloodColorSo->Sprites);
    }
    if (effect->Get<IBloodParticle>()) Recolor(*effect, _bloodColorSo->Color);
}

void BloodColorRouter::OnAdded(Ref<BaseItemView> view) {
    if (!_isGreenBlood || !view.As<CharacterView>()) return;
    // Includes sprays that are switched off, which would otherwise show the old colour once they
    // are switched on.
    for (const auto& wound : view->GetAllInChildren<BloodParticle>(Inactive::Include)) OnCreated(wound->Object());
    for (const auto& organs : view->GetAllInChildren<PiecesController>(Inactive::Include)) {
        engine::Destroy(organs->Object());
    }
}
