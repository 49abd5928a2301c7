#pragma once
// Shader text files: "Shaders/<name>.glsl", GLSL ES 3.00 with a vertex and a fragment stage.
#include <string>

namespace hf {

/// The two stages of one shader file. The file holds a shared head, then "#stage vertex" and
/// "#stage fragment" sections; the version and default precision lines are added here.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;

    /// Splits a file's text; throws `ArgumentError` when a stage is missing or doubled.
    static ShaderSource Parse(std::string name, const std::string& text);
};

}  // namespace hf
