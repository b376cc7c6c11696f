#pragma once

#include <map>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

// An authoring aid for dressing one ragdoll in another's sprites, limb by limb. It does nothing by itself.
class ReplaceRagdollSkin : public Component {
public:
    Ref<engine::Template> sourcePrefab;

    // By the name of the object that shows them; of two with one name, the later counts.
    static std::map<std::string, Ref<engine::Sprite>> CollectSourceSprites(const engine::Template& source) {
        std::map<std::string, Ref<engine::Sprite>> sprites;
        for (const auto& renderer : source.Prototype().GetAllInChildren<engine::SpriteRenderer>(Inactive::Include)) {
            if (renderer->Sprite) sprites[renderer->Name()] = renderer->Sprite;
        }
        return sprites;
    }
};
