/*
 * Extends the engine's toggle with a graphic that is visible while the switch is off. OnStarted
 * applies the first state, and ValueChanged keeps the graphic in step afterwards.
 */
#include "kestrum/OvInvertedToggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"

namespace kestrum {

void OvInvertedToggle::Describe(hf::Fields& f) {
    hf::Toggle::Describe(f);
    f.Optional("invertedGraphic", _invertedGraphic);
}

void OvInvertedToggle::OnCreated() {
    hf::Toggle::OnCreated();
    ValueChanged.Connect(*this, [this](bool on) { Apply(on); });
}

void OvInvertedToggle::Apply(bool on) {
    if (auto* g = _invertedGraphic.TryGet()) g->SetAlpha(on ? 0.f : 1.f);
}

}  // namespace kestrum
