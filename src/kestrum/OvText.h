#pragma once
// The layer's text components. They hold the text; an interface text on the same object, when there is
// one, shows it.
#include <string>

#include "engine/scene/Component.h"

namespace kestrum {

/// A plain text of the layer's windows.
class OvText : public hf::Component {
public:
    std::string text;
    void Describe(hf::Fields& fields) override;
    void OnEnabled() override { Show(); }
    void OnLateFrame() override { Show(); }

private:
    void Show();
};

/// A text drawn with markup.
class OvRichText : public OvText {};

}  // namespace kestrum
