#pragma once
// A switch whose graphic is drawn the other way round: clear while on, opaque while off.
#include "engine/ui/Selectable.h"

namespace kestrum {

/// A toggle that fades its graphic out while on.
class OvInvertedToggle : public hf::Toggle {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override { Apply(IsOn()); }

private:
    void Apply(bool on);
    hf::Ref<hf::Graphic> _invertedGraphic;
};

}  // namespace kestrum
