#pragma once

#include <array>
#include <string_view>

namespace engine {

// What a shader does with the "_StencilID" of its material.
enum class StencilRole {
    None,
    // Draws the sprite, and claims its pixels for the id.
    Mask,
    // Draws only on pixels that are claimed for the id at that moment, so it has to sort after its mask.
    Mark,
};

// One of the fixed set of ways to draw.
struct Shader {
    std::string_view Name;
    // Below assets/shaders/.
    std::string_view File;
    StencilRole Stencil = StencilRole::None;

    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
};

namespace Shaders {

inline constexpr Shader kSprite{"Sprites/Default", "sprite.frag"};
inline constexpr Shader kStencilMask{"Sprites/Stencil Mask", "stencil_mask.frag", StencilRole::Mask};
inline constexpr Shader kStencilDrawInMask{"Sprites/Stencil Draw In Mask", "sprite.frag", StencilRole::Mark};
inline constexpr Shader kRainbowPulse{"Sprites/RainbowPulse", "rainbow_pulse.frag"};
// Adds the texture's light, times "_Tint", "_Gain" and "_Alpha" (each 1 unless set): flashes, and laying bloom on.
inline constexpr Shader kAdditive{"Effects/Additive", "additive.frag"};
// For Blit, with "_TexelSize" and "_Radius" in pixels: pass 0 blurs across, pass 1 up.
inline constexpr Shader kBlur{"Effects/Blur", "blur.frag"};
// The texture untinted, whatever the quad's colour: for copying a picture in place.
inline constexpr Shader kCopy{"Effects/Copy", "copy.frag"};

inline constexpr std::array kAll{&kSprite, &kStencilMask, &kStencilDrawInMask, &kRainbowPulse, &kAdditive,
                                 &kBlur,   &kCopy};

}  // namespace Shaders
}  // namespace engine
