#version 300 es
// A tinted texture whose clear pixels are dropped, so that they leave the stencil alone.

precision highp float;

uniform sampler2D u_texture;

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

const float kClearBelow = 0.01;

void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (texel.a < kClearBelow) {
        discard;
    }
    o_color = texel * v_color;
}
