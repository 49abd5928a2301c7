/*
 * Stores a material's float properties as a short list searched by name, and reads that list from
 * a data object. Looking up a missing name is not an error.
 */
#include "engine/render/Material.h"

namespace hf {

void FieldCodec<FloatProperties>::Read(const DataNode& n, FloatProperties& v, LoadContext&) {
    // Replaces what was there; null leaves the list empty, while other non-objects throw.
    v.values.clear();
    if (n.IsNull()) return;
    if (!n.IsObject()) throw FieldError(n.Key(), "expected an object of numbers, found " + n.Dump());
    for (auto& key : n.Keys()) v.values.emplace_back(key, static_cast<float>(n[key].Number()));
}

Material::Material(std::string name, std::string shader, Color color)
    : _name(std::move(name)), _shader(std::move(shader)), _color(color) {}

// Tells a stored 0 from a missing property, which GetFloat's default can't.
bool Material::HasFloat(std::string_view name) const {
    for (auto& [key, value] : _floats.values)
        if (key == name) return true;
    return false;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (auto& [key, value] : _floats.values)
        if (key == name) return value;
    return fallback;
}

// Overwriting keeps the property's place in the list; a new name goes last.
void Material::SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : _floats.values)
        if (key == name) {
            v = value;
            return;
        }
    _floats.values.emplace_back(std::string(name), value);
}

void Material::Describe(Fields& fields) {
    fields.Optional("shader", _shader);
    fields.Optional("color", _color);
    fields.Optional("floats", _floats);
}

}  // namespace hf
