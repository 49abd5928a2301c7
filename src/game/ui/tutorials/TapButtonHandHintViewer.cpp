/*
 * Places the hand over a target button, shifted by a set offset. A hand with a rectangle is placed
 * by the button's visible centre, any other by plain local coordinates. The place is worked out
 * once per Init and does not follow the button.
 */
#include "game/ui/tutorials/TapButtonHandHintViewer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorials/UiPlacement.h"

namespace hive {

void TapButtonHandHintViewer::Describe(hf::Fields& fields) {
    fields.Required("_handParent", _handParent);
    fields.Optional("_offsetPosition", _offsetPosition);
}

void TapButtonHandHintViewer::Init(hf::SceneObject& targetButton) {
    _targetButton = &targetButton;
    Object().SetActive(true);
    hf::SceneObject& hand = *_handParent;
    auto* handRect = hand.GetComponent<hf::RectTransform>();
    auto* buttonRect = targetButton.GetComponent<hf::RectTransform>();
    if (handRect) {
        // At the button's centre: a button's pivot may stand at one of its corners.
        PlacePivotAtWorld(*handRect, buttonRect ? WorldCenterOf(*buttonRect) : targetButton.Position());
        // Added after placing: an anchored position of (40, 20) becomes (40, 120) with the default
        // offset.
        handRect->SetAnchoredPosition(handRect->AnchoredPosition() + _offsetPosition);
        return;
    }
    hf::Vec3 local = targetButton.Position();
    // The button's position is in world space, so it is converted to the space of the hand's
    // parent; without a parent the two are the same.
    if (hf::SceneObject* parent = hand.Parent()) local = parent->InverseTransformPoint(local);
    hand.SetLocalPosition(local + hf::Vec3(_offsetPosition.x, _offsetPosition.y, 0));
}

}  // namespace hive
