#pragma once
// Sprites and interface materials: the two asset kinds that images and texts draw with.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace hf {

class AssetStore;
struct AssetFile;
class Fields;

/// A picture drawn from SVG, rasterised for the pixels it covers. Its size is the SVG's own width and
/// height in interface units; `border` (left, bottom, right, top, in those units) is where a sliced image
/// keeps the corners, read from the root's `data-slice="l b r t"`.
class Sprite {
public:
    /// Parses the SVG's size and borders; throws on a file that is not an SVG picture.
    static std::shared_ptr<Sprite> FromSvg(std::string resourcePath, std::string svg);
    const std::string& Name() const { return _name; }
    const std::string& Svg() const { return _svg; }
    Vec2 Size() const { return _size; }
    Vec4 Border() const { return _border; }
    bool HasBorder() const { return _border != Vec4(0); }

private:
    std::string _name, _svg;
    Vec2 _size{0};
    Vec4 _border{0};
};

HF_ENUM(UiMaterialEffect, int, Default, Grayscale, Darken, Step)

/// One named float of a material.
struct UiMaterialFloat {
    std::string name;
    float value = 0;
    void Describe(Fields& fields);
};

/// How a graphic is shaded: an effect of the interface shader and its named float properties.
/// Graphics share a loaded material until one asks for its own copy.
class UiMaterial {
public:
    void Describe(Fields& fields);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    UiMaterialEffect Effect() const { return _effect; }
    void SetEffect(UiMaterialEffect e) { _effect = e; }
    /// The value of a property, or `fallback` when it has none.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

private:
    std::string _name;
    UiMaterialEffect _effect = UiMaterialEffect::Default;
    std::vector<UiMaterialFloat> _floats;
};

/// Registers sprites ("assets/Sprites/**/*.svg") and interface materials (JSON of type "UiMaterial").
void RegisterUiAssets(AssetStore& store);

}  // namespace hf
