#version 300 es
// The one vertex shader. Colours, here and in every texture, are premultiplied by their alpha.

layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform mat3 u_toClip;

out vec2 v_uv;
out vec4 v_color;
out vec2 v_clip;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_clip = (u_toClip * vec3(a_position, 1.0)).xy;
    gl_Position = vec4(v_clip, 0.0, 1.0);
}
