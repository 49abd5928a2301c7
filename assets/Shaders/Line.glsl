// A dashed guide line: the mesh runs from z = 0 to z = 1 of its own space; _Tiling dashes fit along it,
// each dash followed by a gap, so that dashes keep their length however far the line is stretched.
#properties _Tiling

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
out float v_along;
out vec4 v_color;
flat out float v_tiling;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    v_along = a_position.z;
    v_color = a_color * i_tint;
    v_tiling = i_material.x;
    gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
}

#stage fragment
in float v_along;
in vec4 v_color;
flat in float v_tiling;
out vec4 fragColor;

void main() {
    // The first dash starts clear of the player's feet.
    if (v_along < 0.04) discard;
    if (v_tiling > 0.0 && fract(v_along * v_tiling) > 0.55) discard;
    fragColor = v_color;
}
