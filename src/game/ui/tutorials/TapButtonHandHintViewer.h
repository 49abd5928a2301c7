#pragma once
// A tapping hand over the button that a tutorial step waits for.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hive {

/// Puts its hand at the button's place, offset so that the finger tip touches the button.
class TapButtonHandHintViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Init(hf::SceneObject& targetButton);

private:
    hf::Ref<hf::SceneObject> _handParent;
    hf::Vec2 _offsetPosition{0, 100};
    hf::Ref<hf::SceneObject> _targetButton;
};

}  // namespace hive
