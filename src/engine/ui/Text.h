#pragma once
// Text in a rectangle: UTF-8 with colour markup, wrapping, alignment, an outline and optional auto-size.
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace hf {

class Font;

/// A label. Its font size is in interface units; it is rasterised for the pixels it covers.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    // The setters of what the size of the text depends on tell the rectangle transform: a layout above
    // may measure it.
    void SetText(std::string text) { SetReported(_text, std::move(text)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { SetReported(_fontSize, size); }
    const std::string& FontName() const { return _font; }
    void SetFontName(std::string name) { SetReported(_font, std::move(name)); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { SetReported(_alignment, a); }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { SetReported(_wrap, wrap); }
    float OutlineWidth() const { return _outlineWidth; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(float width, Color color) {
        _outlineWidth = width, _outlineColor = color;
        ReportObjectChange();
    }
    bool RichText() const { return _richText; }
    void SetAutoSize(bool on, float minSize = 34, float maxSize = 72) {
        _autoSize = on, _minSize = minSize, _maxSize = maxSize;
        ReportObjectChange();
    }

    /// The font, or null when there is no interface module to find it.
    Font* GetFont() const;
    /// The layout in the rectangle's space; auto-size picks the largest size from `_maxSize` down to
    /// `_minSize` that fits.
    TextLayoutResult Layout();
    /// The size used by the last layout.
    float LaidOutSize() const { return _laidOutSize; }
    /// The size the text needs on one line a paragraph.
    Vec2 PreferredSize();

private:
    std::string _text;
    std::string _font = "Play-Bold";
    float _fontSize = 48;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
    float _outlineWidth = 0;
    Color _outlineColor{0.05f, 0.07f, 0.15f, 1};
    bool _autoSize = false;
    float _minSize = 34, _maxSize = 72;
    float _laidOutSize = 48;
};

}  // namespace hf
