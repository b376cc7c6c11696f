#version 300 es
// Bands of colour that roll across the picture and throb. The shading underneath is kept.

precision highp float;

uniform sampler2D u_texture;
uniform float u_time;

in vec2 v_uv;
in vec4 v_color;
in vec2 v_clip;
out vec4 o_color;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const float kBandsPerHalfScreen = 2.0;
const float kCyclesPerSecond = 0.6;
const float kPulseRadiansPerSecond = 6.0;

vec3 FromHue(float hue) {
    return clamp(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
}

void main() {
    vec4 texel = texture(u_texture, v_uv);
    float shade = sqrt(dot(texel.rgb, kLuminance) * texel.a);
    vec3 band = FromHue((v_clip.y + 0.5 * v_clip.x) * kBandsPerHalfScreen - u_time * kCyclesPerSecond);
    float pulse = 1.2 + 0.2 * sin(u_time * kPulseRadiansPerSecond);
    o_color = vec4(min(mix(band, vec3(1.0), 0.15) * shade * pulse, texel.a), texel.a) * v_color.a;
}
