// Faceted vertex-coloured surfaces under the sun, the sky tint and a rim light.
// Float properties: _Emission (0..1, towards the flat colour: hit flashes), _Outline (a bright silhouette glow).
#properties _Emission _Outline

#stage vertex
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_tint;
layout(location = 8) in vec4 i_material;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
flat out vec2 v_material;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(model) * a_normal;
    v_color = a_color * i_tint;
    v_material = i_material.xy;
    gl_Position = u_viewProjection * world;
}

#stage fragment
uniform vec3 u_cameraPosition;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_sky;
uniform vec3 u_rim;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
flat in vec2 v_material;
out vec4 fragColor;

void main() {
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_world);
    float sun = max(dot(n, u_toSun), 0.0);
    // Faces turned to the ground get less sky: cool, darker undersides.
    vec3 ambient = u_sky * mix(0.55, 1.0, n.y * 0.5 + 0.5);
    vec3 color = v_color.rgb * (ambient + u_sunColor * sun);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    color += u_rim * rim * (0.35 + 0.65 * sun);
    color += vec3(v_material.y) * rim * 1.5;
    color = mix(color, v_color.rgb, clamp(v_material.x, 0.0, 1.0));
    fragColor = vec4(color, v_color.a);
}
