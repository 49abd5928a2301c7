#pragma once
// The skills collection: one group per rarity, three slots a row, collected skills first.
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/data/PerkStaticData.h"
#include "game/profile/SkillService.h"

namespace hf {
class GridLayoutGroup;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace hf

namespace hive {

class IStaticDataService;
class ISkillService;
class IUIFactory;
class SkillSlotView;
struct ParameterBonusStaticData;

/// The skills of one rarity in a grid, under the rarity's name.
class RaredSkillsContainerView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, IUIFactory& uiFactory, ISkillService& skillService);
    void OnDestroyed() override;

    void Init(SkillList collection);
    void BuildSkillSlots();
    /// Puts the collected slots first in the grid.
    void UpdateView();
    /// The slot showing exactly this record, or null.
    SkillSlotView* TryGetSkillSlot(const ParameterBonusStaticData& skill) const;

    ParameterBonusRareTypeID RareTypeID = ParameterBonusRareTypeID::Common;
    float Height() const { return _height; }
    const std::vector<hf::Ref<SkillSlotView>>& CreatedSlots() const { return _createdSlots; }

private:
    hf::Ref<hf::RectTransform> _field;
    hf::Ref<hf::GridLayoutGroup> _gridLayoutGroup;
    hf::Ref<hf::Text> _rareNameText;
    float _lineHeight = 312.5f;
    float _height = 0;
    SkillList _collection;
    std::vector<hf::Ref<SkillSlotView>> _createdSlots;
    bool _isSubscribed = false;
    IStaticDataService* _staticData = nullptr;
    IUIFactory* _uiFactory = nullptr;
    ISkillService* _skillService = nullptr;
};

/// The scrolled content of the skills tab.
class SkillsCollectionViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISkillService& skillService);

    void Init() { InitContainers(); }
    void InitContainers();
    /// Plays the slot's "New" and scrolls it to about 1100 units below the content's top.
    void NavigateTo(const ParameterBonusStaticData& skill);

    const std::vector<hf::Ref<RaredSkillsContainerView>>& Containers() const {
        return _raredSkillsContainers;
    }
    hf::RectTransform& Content() const { return *_contentTransfrom; }

private:
    std::vector<hf::Ref<RaredSkillsContainerView>> _raredSkillsContainers;
    hf::Ref<hf::RectTransform> _contentTransfrom;
    hf::Ref<hf::VerticalLayoutGroup> _contentLayoutGroup;
    float _addHeight = 300;
    float _centerPositionY = 1100;
    hf::Curve _navigationCurve;
    float _distancePerSecond = 750;
    ISkillService* _skillService = nullptr;
};

}  // namespace hive
