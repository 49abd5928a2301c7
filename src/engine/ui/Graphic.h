#pragma once
// The base of everything the interface draws: a colour, a material, and whether it takes touches.
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace hf {

class RectTransform;

/// Drawn in its object's rectangle, in hierarchy order (later siblings above earlier ones). A graphic that
/// takes touches stops them from reaching what lies beneath.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    void SetAlpha(float a) { _color.a = a; }
    /// A colour that controls multiply over the graphic's own (pressed and disabled looks).
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// The material it draws with, or null for the default look.
    const UiMaterial* GetMaterial() const { return _own ? _own.get() : _material.Get(); }
    /// Shares `material` (null: the default look) and drops any own copy.
    void SetMaterial(std::shared_ptr<const UiMaterial> material);
    /// This graphic's own copy of its material, made on first use, so that its properties can change
    /// without touching other graphics.
    UiMaterial& MaterialInstance();

    RectTransform* Rect() const;

private:
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    AssetRef<UiMaterial> _material;
    std::shared_ptr<UiMaterial> _own;
    bool _raycastTarget = true;
};

HF_ENUM(ImageType, int, Simple, Sliced, Filled)
HF_ENUM(FillMethod, int, Horizontal, Vertical, Radial360)

/// A quad of a picture: corners in the rectangle's space and where they fall on the sprite (0..1, y up).
struct UiQuad {
    Vec2 position[4];
    Vec2 uv[4];
};

/// A sprite in its rectangle: stretched, sliced into nine with fixed corners, or filled part of the way.
/// Without a sprite it is a plain coloured rectangle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite.Get(); }
    const std::shared_ptr<const Sprite>& SharedSprite() const { return _sprite.Shared(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }

    /// The quads of `rect` for this image's type and fill.
    std::vector<UiQuad> Geometry(const UiRect& rect) const;

    /// The quads of a sliced picture: `border` in units (left, bottom, right, top) of a sprite of `size`.
    static std::vector<UiQuad> SlicedGeometry(const UiRect& rect, Vec2 size, Vec4 border);
    /// `quads` cut to the filled part of `rect` along a linear fill (a sliced bar that fills).
    static std::vector<UiQuad> CropGeometry(const std::vector<UiQuad>& quads, const UiRect& rect,
                                            FillMethod method, float amount, int origin);
    static std::vector<UiQuad> FilledGeometry(const UiRect& rect, FillMethod method, float amount, int origin,
                                              bool clockwise);

private:
    AssetRef<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace hf
