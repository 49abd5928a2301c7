#pragma once
// Lifts an interface element above a tutorial's dimming and puts it back afterwards.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class RectTransform;
}

namespace hive {

/// Where a lifted element stood before: its parent, and its rectangle and scale there.
struct ElementData {
    hf::Ref<hf::SceneObject> Parent;
    bool HasRect = false;
    hf::Vec2 AnchorMin{0.5f}, AnchorMax{0.5f}, Pivot{0.5f}, AnchoredPosition{0}, SizeDelta{0};
    hf::Vec3 LocalScale{1};
};

/// A stand-in of the element's size under the tutorial's field; the real element rides inside it, so
/// that it stays live and pressable above the dimming.
class FakeElementViewer : public hf::Component {
public:
    static constexpr const char* BlackMaterialName = "BlackMat";

    void Describe(hf::Fields& fields) override;
    virtual void MakeFakeElement(hf::SceneObject& target);
    /// Returns the element to its parent, at the end of its siblings and where it stood, and destroys the
    /// stand-in.
    void Deactivate();

    hf::SceneObject* Target() const { return _target.TryGet(); }

private:
    hf::Ref<hf::RectTransform> _rectTransform;
    hf::Ref<hf::SceneObject> _target;
    ElementData _elementData;
};

}  // namespace hive
