#include "game/ui/tutorials/FakeElementViewer.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/tutorials/UiPlacement.h"

namespace hive {

void FakeElementViewer::Describe(hf::Fields& fields) {
    fields.Required("_rectTransform", _rectTransform);
}

void FakeElementViewer::MakeFakeElement(hf::SceneObject& target) {
    _target = &target;
    _elementData.Parent = target.Parent();
    _elementData.LocalScale = target.LocalScale();
    hf::RectTransform& own = *_rectTransform;
    own.SetAnchors(hf::Vec2(0.5f), hf::Vec2(0.5f));
    own.SetPivot(hf::Vec2(0.5f));
    auto* targetRect = target.GetComponent<hf::RectTransform>();
    hf::Vec3 center = target.Position();
    hf::Vec2 size(0);
    if (targetRect) {
        size = targetRect->Size();
        center = WorldCenterOf(*targetRect);
        // Saved now, because the rectangle is rewritten once the element has its new parent.
        _elementData.HasRect = true;
        _elementData.AnchorMin = targetRect->AnchorMin();
        _elementData.AnchorMax = targetRect->AnchorMax();
        _elementData.Pivot = targetRect->Pivot();
        _elementData.AnchoredPosition = targetRect->AnchoredPosition();
        _elementData.SizeDelta = targetRect->SizeDelta();
    }
    own.SetSizeDelta(size);
    // Placed before the element moves in, so that it does not drag the element along.
    PlacePivotAtWorld(own, center);
    target.SetParent(&Object(), true);
    if (targetRect) {
        // Centred on the stand-in at its own size, whatever its anchors were.
        hf::Vec3 scale = target.LocalScale();
        targetRect->SetAnchors(hf::Vec2(0.5f), hf::Vec2(0.5f));
        targetRect->SetSizeDelta(size);
        // The offset makes the centres meet, not the pivots. With pivot (0, 0), size 200 by 100
        // and scale 1 it is (-0.5 * 200, -0.5 * 100) = (-100, -50), so the pivot sits at the lower
        // left. The element's own scale counts, as it changes how far the pivot is from the
        // centre.
        targetRect->SetAnchoredPosition((targetRect->Pivot() - hf::Vec2(0.5f)) * size * hf::Vec2(scale));
    } else {
        target.SetLocalPosition(hf::Vec3(0));
    }
    // A dark tab or button look would read as disabled above the dimming.
    for (hf::Graphic* graphic : target.GetComponentsInChildren<hf::Graphic>(true)) {
        const hf::UiMaterial* material = graphic->GetMaterial();
        if (material && material->Name() == BlackMaterialName) graphic->SetMaterial(nullptr);
    }
}

void FakeElementViewer::Deactivate() {
    if (hf::SceneObject* target = _target.TryGet(); target && !target->IsDestroyed()) {
        hf::SceneObject* parent = _elementData.Parent.TryGet();
        // If the old parent is gone, the element is left without one.
        target->SetParent(parent && !parent->IsDestroyed() ? parent : nullptr, true);
        // Its parent has not moved, so its old rectangle puts it back where it stood.
        if (auto* rect = target->GetComponent<hf::RectTransform>(); rect && _elementData.HasRect) {
            rect->SetAnchors(_elementData.AnchorMin, _elementData.AnchorMax);
            rect->SetPivot(_elementData.Pivot);
            rect->SetSizeDelta(_elementData.SizeDelta);
            rect->SetAnchoredPosition(_elementData.AnchoredPosition);
            target->SetLocalScale(_elementData.LocalScale);
        }
    }
    Object().Destroy();
}

}  // namespace hive
