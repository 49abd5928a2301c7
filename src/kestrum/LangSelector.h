#pragma once
// One language button of the layer's settings window.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace kestrum {

class OvPlaceholderImage;

/// Shows a language's flag; a click sets that language and then calls the window back.
class LangSelector : public hf::Component {
public:
    hf::Ref<OvPlaceholderImage> icon;

    void Describe(hf::Fields& fields) override;
    /// Shows the flag of `lang` and replaces the click handlers by one that chooses `lang`.
    void Init(const std::string& lang, std::function<void()> onChoose);
    /// The button's click (bound by the button's template).
    void Click();
    const std::string& Lang() const { return _lang; }

private:
    std::string _lang;
    std::function<void()> _onClick;
};

}  // namespace kestrum
