// A glowing radial fill: shows the part of the mesh whose angle around y lies below _FillAmount (0..1,
// clockwise from +z seen from above), split into _Tiling segments with small gaps when _Tiling > 1.
#properties _FillAmount _Tiling

#stage vertex
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_tint;
layout(location = 8) in vec4 i_material;
uniform mat4 u_viewProjection;
out vec3 v_local;
out vec4 v_color;
flat out vec2 v_material;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    v_local = a_position;
    v_color = a_color * i_tint;
    v_material = i_material.xy;
    gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
}

#stage fragment
in vec3 v_local;
in vec4 v_color;
flat in vec2 v_material;
out vec4 fragColor;

void main() {
    float fillAmount = v_material.x, tiling = v_material.y;
    float turn = atan(v_local.x, v_local.z) / 6.2831853 + 0.5;
    turn = fract(turn + 0.5);
    if (turn > fillAmount) discard;
    if (tiling > 1.0 && fract(turn * tiling) > 0.85) discard;
    fragColor = v_color;
}
