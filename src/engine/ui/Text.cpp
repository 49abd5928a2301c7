/*
 * Measures and lays out a label by joining its settings with the free functions of the text
 * layout. Layout and PreferredSize both find the font through the interface module, parse the
 * markup and call LayoutText; only Layout uses the real rectangle and records the size it chose.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace hf {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("font", _font);
    fields.Optional("fontSize", _fontSize);
    fields.Optional("lineSpacing", _lineSpacing);
    fields.Optional("alignment", _alignment);
    fields.Optional("wrap", _wrap);
    fields.Optional("richText", _richText);
    fields.Optional("outlineWidth", _outlineWidth);
    fields.Optional("outlineColor", _outlineColor);
    fields.Optional("autoSize", _autoSize);
    fields.Optional("minSize", _minSize);
    fields.Optional("maxSize", _maxSize);
}

Font* Text::GetFont() const {
    auto* ui = GetRuntime().FindModule<UiModule>();
    return ui ? &ui->Fonts().Get(_font) : nullptr;
}

TextLayoutResult Text::Layout() {
    Font* font = GetFont();
    RectTransform* rt = Rect();
    if (!font || !rt) return {};
    UiRect rect = rt->Rect();
    auto chars = ParseMarkup(_text, GetColor(), _richText);
    TextSettings s{_fontSize, _lineSpacing, _wrap, _alignment};
    if (_autoSize) {
        // With the defaults this tries 72, 70 and so on down to 34. The last size tried is
        // returned even if the text overflows.
        for (float size = _maxSize; size >= _minSize; size -= 2) {
            s.fontSize = size;
            auto r = LayoutText(*font, chars, rect, s);
            // The slack matches the one LayoutText wraps with; without it a line accepted there
            // could count as too wide here.
            bool fits = r.size.y <= rect.Height() + 0.01f && r.size.x <= rect.Width() + 0.01f;
            if (fits || size - 2 < _minSize) {
                _laidOutSize = size;
                return r;
            }
        }
        // Reached only when the loop never ran, because _maxSize is below _minSize.
        s.fontSize = _minSize;
    }
    _laidOutSize = s.fontSize;
    return LayoutText(*font, chars, rect, s);
}

Vec2 Text::PreferredSize() {
    Font* font = GetFont();
    if (!font) return {0, 0};
    auto chars = ParseMarkup(_text, GetColor(), _richText);
    TextSettings s{_autoSize ? _maxSize : _fontSize, _lineSpacing, false, _alignment};
    // Without wrapping the rectangle affects only glyph positions, not the measured size, so an
    // empty one will do.
    auto r = LayoutText(*font, chars, UiRect{{0, 0}, {0, 0}}, s);
    float pad = _outlineWidth * 2;
    return r.size + Vec2(pad);
}

}  // namespace hf
