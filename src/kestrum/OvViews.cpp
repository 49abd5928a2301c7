#include "engine/assets/Fields.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"

namespace kestrum {

void OvText::Describe(hf::Fields& f) {
    f.Optional("text", text);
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

}  // namespace kestrum
