#version 300 es
// Adds light: with no alpha, nothing underneath is covered.

precision highp float;

uniform sampler2D u_texture;
uniform float _Alpha;
uniform float _Gain;
uniform vec4 _Tint;

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
    vec3 light = texture(u_texture, v_uv).rgb * v_color.rgb * _Tint.rgb;
    o_color = vec4(light * _Gain * _Alpha, 0.0);
}
