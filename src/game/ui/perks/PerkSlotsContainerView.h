#pragma once
// The collected perks panel: five weapon chains and five skill chains with their levels.
#include <vector>

#include "engine/scene/Component.h"

namespace hive {

class ILevelLoopService;
class IStaticDataService;
class IUIFactory;
class PerkSlotView;
struct PerkStaticData;

/// Rebuilds its slots from the level's perk service, and again at every perk added while subscribed.
class PerkSlotsContainerView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                     IStaticDataService& staticData);
    void OnDestroyed() override;

    void Init();
    void InitSlots();
    void Subscribe();
    void UnSubscribe();

    const std::vector<hf::Ref<PerkSlotView>>& WeaponsSlots() const { return _weaponsSlots; }
    const std::vector<hf::Ref<PerkSlotView>>& SkillsSlots() const { return _skillsSlots; }

private:
    void OnPerkAdded(const PerkStaticData& perk);
    void DestroySlots();

    hf::Ref<hf::SceneObject> _weaponsSlotsField;
    hf::Ref<hf::SceneObject> _skillsSlotsField;
    std::vector<hf::Ref<PerkSlotView>> _weaponsSlots;
    std::vector<hf::Ref<PerkSlotView>> _skillsSlots;
    bool _isSubscribed = false;
    IUIFactory* _uiFactory = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    IStaticDataService* _staticData = nullptr;
};

}  // namespace hive
