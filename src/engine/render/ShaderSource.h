#pragma once
// Shader text files: "Shaders/<name>.glsl", GLSL ES 3.00 with a vertex and a fragment stage.
#include <string>
#include <vector>

namespace hf {

/// The two stages of one shader file. The file holds a shared head, then "#stage vertex" and
/// "#stage fragment" sections; the version and default precision lines are added here.
///
/// A material's colour and float properties reach the shader with each drawn copy, so that copies drawn
/// with different materials of one shader share a draw call: the colour is multiplied into `i_tint`, and a
/// line "#properties _Emission _Outline" in the head names the floats that fill `i_material` (location 8),
/// in the order of its components; a float that the material lacks is 0.
struct ShaderSource {
    static constexpr size_t MaxProperties = 4;

    std::string name;
    std::string vertex;
    std::string fragment;
    /// The float properties that `i_material` carries, in order.
    std::vector<std::string> properties;

    /// Splits a file's text; throws `ArgumentError` when a stage is missing or doubled, or when more than
    /// `MaxProperties` properties are named.
    static ShaderSource Parse(std::string name, const std::string& text);
};

}  // namespace hf
