#version 300 es
// One direction of a Gaussian blur: pass 0 runs across, pass 1 up. Three rounds of both fade out at about _Radius.

precision highp float;

uniform sampler2D u_texture;
uniform int u_pass;
uniform vec4 _TexelSize;
uniform float _Radius;

in vec2 v_uv;
out vec4 o_color;

const float kWeights[4] = float[](0.2160, 0.1907, 0.1311, 0.0702);
const float kStepsPerRadius = 6.0;

void main() {
    vec2 texel = u_pass == 0 ? vec2(_TexelSize.x, 0.0) : vec2(0.0, _TexelSize.y);
    vec2 stride = texel * _Radius / kStepsPerRadius;
    o_color = texture(u_texture, v_uv) * kWeights[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = stride * float(i);
        o_color += (texture(u_texture, v_uv + offset) + texture(u_texture, v_uv - offset)) * kWeights[i];
    }
}
