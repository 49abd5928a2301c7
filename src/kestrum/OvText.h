#pragma once
// The layer's text components. They hold the text only: the interface toolkit draws them from the
// shared interface templates.
#include <string>

#include "engine/scene/Component.h"

namespace kestrum {

/// A plain text of the layer's windows.
class OvText : public hf::Component {
public:
    std::string text;
    void Describe(hf::Fields& fields) override;
};

/// A text drawn with markup.
class OvRichText : public OvText {};

}  // namespace kestrum
