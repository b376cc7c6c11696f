#version 300 es
// A texture as it is, for copying pictures: it spares the software renderer the tint.

precision highp float;

uniform sampler2D u_texture;

in vec2 v_uv;
out vec4 o_color;

void main() {
    o_color = texture(u_texture, v_uv);
}
