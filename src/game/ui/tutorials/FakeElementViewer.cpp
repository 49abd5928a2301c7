#include "game/ui/tutorials/FakeElementViewer.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hive {

void FakeElementViewer::Describe(hf::Fields& fields) {
    fields.Required("_rectTransform", _rectTransform);
}

void FakeElementViewer::MakeFakeElement(hf::SceneObject& target) {
    _target = &target;
    _elementData.Parent = target.Parent();
    hf::RectTransform& own = *_rectTransform;
    own.SetAnchors(hf::Vec2(0.5f), hf::Vec2(0.5f));
    own.SetPivot(hf::Vec2(0.5f));
    auto* targetRect = target.GetComponent<hf::RectTransform>();
    if (!targetRect) {
        Object().SetPosition(target.Position());
        target.SetParent(&Object(), true);
        target.SetLocalPosition(hf::Vec3(0));
    } else {
        // The stand-in covers the element's rectangle, and the element fills the stand-in: its anchors,
        // pivot and offsets (set by a layout group, say) would otherwise place it wrongly in its new
        // parent. They are kept to be put back.
        _elementData.HasRect = true;
        _elementData.AnchorMin = targetRect->AnchorMin();
        _elementData.AnchorMax = targetRect->AnchorMax();
        _elementData.Pivot = targetRect->Pivot();
        _elementData.AnchoredPosition = targetRect->AnchoredPosition();
        _elementData.SizeDelta = targetRect->SizeDelta();
        hf::UiRect world = targetRect->WorldRect();
        own.SetSize(targetRect->Size());
        hf::Vec2 centre = (world.min + world.max) * 0.5f;
        Object().SetPosition(hf::Vec3(centre.x, centre.y, target.Position().z));
        target.SetParent(&Object(), true);
        targetRect->SetPivot(hf::Vec2(0.5f));
        targetRect->Stretch();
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
        target->SetParent(parent && !parent->IsDestroyed() ? parent : nullptr, true);
        if (auto* rect = target->GetComponent<hf::RectTransform>(); rect && _elementData.HasRect) {
            rect->SetAnchors(_elementData.AnchorMin, _elementData.AnchorMax);
            rect->SetPivot(_elementData.Pivot);
            rect->SetSizeDelta(_elementData.SizeDelta);
            rect->SetAnchoredPosition(_elementData.AnchoredPosition);
        }
    }
    Object().Destroy();
}

}  // namespace hive
