/*
 * Copies the text, colour and sprite held by the layer's components into the engine's own text and
 * image on the same object, when enabled and again on every late frame.
 */
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "kestrum/AResourcesManager.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"

namespace kestrum {

void OvText::Describe(hf::Fields& f) {
    f.Optional("text", text);
}

void OvText::Show() {
    auto* label = Object().GetComponent<hf::Text>();
    if (label && label->GetText() != text) label->SetText(text);
}

void OvPlaceholderImage::Describe(hf::Fields& f) {
    f.Optional("color", color);
    f.Optional("sprite", sprite);
}

void OvPlaceholderImage::SetVisible(bool visible) {
    Object().SetActive(visible);
}

bool OvPlaceholderImage::Visible() const {
    return Object().ActiveSelf();
}

void OvPlaceholderImage::Show() {
    auto* image = Object().GetComponent<hf::Image>();
    if (!image) return;
    image->SetColor(color);
    // The path is remembered before loading, so a missing picture is not tried again each frame. A
    // path that is empty from the start leaves the image's own sprite alone.
    if (sprite == _shownSprite) return;
    _shownSprite = sprite;
    // A missing picture shows nothing rather than failing.
    image->SetSprite(sprite.empty() ? nullptr : AResourcesManager::Load<hf::Sprite>(sprite, ".svg"));
}

}  // namespace kestrum
