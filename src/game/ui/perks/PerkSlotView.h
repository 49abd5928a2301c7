#pragma once
// One slot of the collected perks panel: the chain's icon and its level pips.
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class AssetStore;
class Image;
}  // namespace hf

namespace hive {

class GradeCounterView;
struct PerkChainStaticData;

/// Shows a chain, or nothing for an empty slot.
class PerkSlotView : public hf::Component {
public:
    static constexpr const char* NewState = "New";
    static constexpr const char* AddState = "Add";
    static constexpr const char* ActiveFreeState = "ActiveFree";

    void Describe(hf::Fields& fields) override;
    void Constructor(hf::AssetStore& assets);

    /// Null for an empty slot.
    void Init(const hive::PerkChainStaticData* chain);
    void UpdateSlot(int level);
    void PlayNew();
    void PlayAdd();
    void PlayActive();

    /// The chain shown, or null.
    const hive::PerkChainStaticData* PerkChainStaticData = nullptr;

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _perkIn;
    hf::Ref<hf::Image> _perkIco;
    hf::Ref<GradeCounterView> _gradeCounterView;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
