/*
 * Fits the objects of item templates with sprites, mirrorable boxes and physical properties, and
 * registers the icons of the parameter rows. The material is the base of the physical part: volume
 * may be derived from its density, and the hit point multiplier from its hit points and that
 * volume. The entity gets these values before its Health is added.
 */
#include "content/items/item_kit.h"

namespace content {
namespace {

// Just enough to make one hit of a landing on two blocks. The usual pause, started by a harmless knock, would swallow
// the blow that follows it.
constexpr float kRestOfStepSeconds = 0.01f;

struct ParameterIcon {
    const char* resource;
    const char* icon;
};

constexpr ParameterIcon kParameterIcons[] = {
    {"freeze-icon", "tools/freeze"},
    {"delete-icon", "tools/delete"},
    {"activate-icon", "tools/activate"},
    {"scale-icon", "parameters/scale"},
    {"gravity-icon", "parameters/gravity"},
    {"flip-vertical-icon", "parameters/flip_v"},
    {"flip-horizontal-icon", "parameters/flip_h"},
    {"explosion-defense-icon", "parameters/non_explosive"},
    {"explosion-force", "parameters/power"},
};

}  // namespace

engine::SpriteRenderer& AddSprite(SceneObject& object, std::string_view sprite, int order) {
    return object.Add<engine::SpriteRenderer>(engine::LoadSprite(sprite), order);
}

engine::SpriteRenderer& AddSpriteChild(SceneObject& parent, std::string name, Vec2 localPosition,
                                       std::string_view sprite, int order) {
    return AddSprite(parent.AddChild(std::move(name), localPosition), sprite, order);
}

engine::PolygonCollider& AddMirrorableBox(SceneObject& object, Vec2 size, Vec2 center) {
    const auto [min, max] = engine::Rect::Around(center, size);
    // The corners run counter-clockwise from the lower left: a size of {2, 1} about the origin
    // gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    return object.Add<engine::PolygonCollider>(engine::PolygonCollider::Path{min, {max.x, min.y}, max, {min.x, max.y}});
}

void SetSubstance(Game::Core::PhysicalEntity2D& entity, const Substance& substance) {
    entity.Material = LoadMaterial(substance.Material);
    entity.hitCooldown = kRestOfStepSeconds;
    // A given mass wins over a given volume: 2 at a density of 4 makes a volume of 0.5.
    entity.Volume = substance.Mass ? *substance.Mass / entity.Material->Density : substance.Volume;
    // Needs the volume set just above. A stone piece with 250 hit points and a volume of 0.1 would
    // have 110 * 0.1 = 11 by its material, so the multiplier becomes about 22.7.
    if (substance.HitPoints)
        entity.HpMultiplier = *substance.HitPoints / (entity.Material->BaseHPPerUnit * entity.Volume);
}

// Call it once, after AddParameters, whose reset fills in the usual rows. A second call would add
// a second button.
void AddActivateButton(Game::Core::EntityParameters& parameters) {
    parameters.parameters.insert(parameters.parameters.begin(),
                                 Game::Core::EntityParam::Standard(Game::Core::ParamKey::kActivate));
}

void DefineParameterIcons() {
    for (const ParameterIcon& row : kParameterIcons) {
        const std::string path = std::string("IconsEntityParameters/") + row.resource;
        // Capturing the row by reference works because the table lasts as long as the program; a
        // row of a local table would dangle.
        Resources::Define<engine::Sprite>(path, [&row](engine::Sprite& sprite) {
            const auto icon = engine::LoadIcon(row.icon);
            sprite.Texture = icon->Texture;
            sprite.Region = icon->Region;
            sprite.PixelsPerUnit = icon->PixelsPerUnit;
        });
    }
}

}  // namespace content
