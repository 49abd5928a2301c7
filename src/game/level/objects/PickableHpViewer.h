#pragma once
// The counter above a hive: how many items it holds of how many it needs.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class AssetStore;
class Animator;
class Image;
class Text;
}  // namespace hf

namespace hive {

class GradeCounterViewScalable;
class IAreaContext;
class IStaticDataService;
class PickableHp;

/// Shows "{current}/{max}", the item's icon and a pip per item, and keeps facing the camera.
class PickableHpViewer : public hf::Component {
public:
    static constexpr const char* CantAttackState = "CantAttack";
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, IAreaContext& areaContext, hf::AssetStore& assets);
    void OnFrame() override;
    void OnDestroyed() override;

    void Init(PickableHp& pickableHp);
    void CantAttack();
    void Hide();
    /// The end of the hide animation.
    void Deactivate();

private:
    void UpdateView();
    void Unsubscribe();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Image> _pickableIcoImage;
    hf::Ref<hf::Text> _counterText;
    hf::Ref<GradeCounterViewScalable> _gradeCounterView;
    IStaticDataService* _staticData = nullptr;
    IAreaContext* _areaContext = nullptr;
    hf::AssetStore* _assets = nullptr;
    hf::Ref<PickableHp> _pickableHp;
    bool _isInitialized = false;
    hf::Connection _healed;
    hf::Connection _damaged;
};

}  // namespace hive
