#pragma once
// Named materials: a shader, a colour and float properties that the shader reads by name.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"

namespace hf {

/// Float shader properties in the order they were first set ("_FillAmount", "_Tiling", "_Outline").
struct FloatProperties {
    std::vector<std::pair<std::string, float>> values;
};

template <>
struct FieldCodec<FloatProperties> {
    /// Written as an object of numbers: { "_FillAmount": 0, "_Tiling": 100 }.
    static void Read(const DataNode& n, FloatProperties& v, LoadContext& c);
    static void Copy(const FloatProperties& s, FloatProperties& d, CopyContext&) { d = s; }
};

/// How a surface is drawn. Shared materials come from "Materials/<name>.json"; an object that changes
/// its look gets its own copy (see `Renderer::MaterialInstance`), so the shared one never changes.
class Material {
public:
    Material() = default;
    Material(std::string name, std::string shader, Color color = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The shader's resource name under "Shaders/" ("Lit", "Fill").
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool HasFloat(std::string_view name) const;
    /// The property's value, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    const FloatProperties& Floats() const { return _floats; }

    void Describe(Fields& fields);

private:
    std::string _name;
    std::string _shader = "Lit";
    Color _color{1, 1, 1, 1};
    FloatProperties _floats;
};

}  // namespace hf
