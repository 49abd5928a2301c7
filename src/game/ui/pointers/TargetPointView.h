#pragma once
// One screen pointer: a framed icon with the distance and an arrow toward its target.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace hf {
class AssetStore;
class Image;
class Text;
}  // namespace hf

namespace hive {

class ITargetPointerPM;

/// Places itself where its model says, kept inside the pointer zone: `_size` from the screen's edges and
/// out of its top 35 %, where the experience bar, the coins and the task strip sit.
class TargetPointView : public hf::Component {
public:
    static constexpr float TopShare = 0.35f;
    static constexpr float ShowTime = 0.3f;

    void Describe(hf::Fields& fields) override;
    void Constructor(hf::AssetStore& assets);
    void OnDestroyed() override;

    virtual void Initialize(ITargetPointerPM& pm);
    virtual void SetDistance(float distance);
    void Dispose();
    void Hide();
    void UnHide();
    void SetArrowVisible(bool value);
    hf::Vec3 ActualPosition(hf::Vec3 position) const;
    /// Where the view's middle may stand: `_size` in from the screen's edges, below its top share.
    hf::UiRect Zone() const;
    /// What the pointer covers on the screen: its frame and its distance label.
    hf::UiRect Bounds() const;

    bool IsVisualShown() const;
    bool IsArrowVisible() const;
    hf::SceneObject& Arrow() const { return *_arrow; }
    const std::string& DistanceText() const;
    ITargetPointerPM* PointerPm() const { return _pointerPm; }

protected:
    void DescribeBase(hf::Fields& fields);
    hf::AssetStore& Assets() const { return *_assets; }
    hf::Ref<hf::Image> _image;
    void UnSubscribe();

private:
    void SetPosition(hf::Vec3 position);
    void OnShow();
    void OnHide();
    void OnUpdatePosition(hf::Vec3 position);
    void OnUpdateRotation(hf::Quat rotation);

    hf::Ref<hf::SceneObject> _visual;
    hf::Ref<hf::SceneObject> _arrow;
    hf::Ref<hf::Text> _distance;
    float _size = 180;
    float rotationSpeed = 5;
    bool _isShown = true;
    ITargetPointerPM* _pointerPm = nullptr;
    hf::AssetStore* _assets = nullptr;
    hf::Connection _show, _hide, _position, _rotation;
};

}  // namespace hive
