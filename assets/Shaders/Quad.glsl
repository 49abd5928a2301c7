// Soft round quads: particles facing the camera and blob shadows lying on the ground.
#stage vertex
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec3 i_center;
layout(location = 2) in vec3 i_axisU;
layout(location = 3) in vec3 i_axisV;
layout(location = 4) in vec4 i_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_corner;
    v_color = i_color;
    vec3 world = i_center + i_axisU * a_corner.x + i_axisV * a_corner.y;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}

#stage fragment
uniform float u_softness;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    float r = length(v_uv);
    if (r > 1.0) discard;
    float a = 1.0 - smoothstep(1.0 - clamp(u_softness, 0.01, 1.0), 1.0, r);
    fragColor = vec4(v_color.rgb, v_color.a * a);
}
