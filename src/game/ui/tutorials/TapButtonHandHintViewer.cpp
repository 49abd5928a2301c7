#include "game/ui/tutorials/TapButtonHandHintViewer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void TapButtonHandHintViewer::Describe(hf::Fields& fields) {
    fields.Required("_handParent", _handParent);
    fields.Optional("_offsetPosition", _offsetPosition);
}

void TapButtonHandHintViewer::Init(hf::SceneObject& targetButton) {
    _targetButton = &targetButton;
    Object().SetActive(true);
    hf::SceneObject& hand = *_handParent;
    hf::Vec3 local = targetButton.Position();
    if (hf::SceneObject* parent = hand.Parent()) local = parent->InverseTransformPoint(local);
    hand.SetLocalPosition(local + hf::Vec3(_offsetPosition.x, _offsetPosition.y, 0));
}

}  // namespace hive
