#pragma once
// A text of the layer that follows the chosen language.
#include <string>

#include "engine/scene/Component.h"

namespace kestrum {

class OvText;

/// Labels its object's text with the translation of `_key`, and again at every language change.
class I18nElement : public hf::Component {
public:
    std::string _key;
    bool usingRichText = false;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    /// Sets the text to the translation of `_key`.
    void Label();

private:
    hf::Ref<OvText> _text;
    hf::Ref<OvText> _richText;
    bool _registered = false;
};

}  // namespace kestrum
