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
    if (auto* targetRect = target.GetComponent<hf::RectTransform>()) own.SetSize(targetRect->Size());
    Object().SetPosition(target.Position());
    target.SetParent(&Object(), true);
    target.SetLocalPosition(hf::Vec3(0));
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
    }
    Object().Destroy();
}

}  // namespace hive
