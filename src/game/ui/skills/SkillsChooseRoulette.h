#pragma once
// The reels of the skill choice window: one column per offered skill.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "game/profile/SkillService.h"

namespace hf {
class AudioClip;
}

namespace hive {

class ISoundEffectService;
class IUIFactory;
class RouletteSkillsColumn;
class SkillSlotView;
class SkillsChooseWindow;

/// Builds the columns from the offer, rolls them and forwards the one choice to the window.
class SkillsChooseRoulette : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IUIFactory& uiFactory, ISkillService& skillService,
                     ISoundEffectService& soundEffectService);

    void Init(SkillsChooseWindow& window, const SkillList& collection);
    void SetCollection(const SkillList& collection) { _selectedCollection = collection; }
    void InitRouletteColumns();
    /// Ignored while a roll runs.
    hf::RoutineHandle RollRoulette(float preStartWait, float afterWait);
    hf::Routine HideOldCollection();
    /// The first offered slot of the highest rarity; throws "no find slot" without one.
    SkillSlotView& GetMostRareSlot() const;
    SkillSlotView* GetRandomSlot() const;
    void OnSlotChoosed(const ParameterBonusStaticData& skill);

    bool IsActive() const { return _routine.IsRunning(); }
    const std::vector<hf::Ref<SkillSlotView>>& OfferedSlots() const { return _createdSlots; }
    const std::vector<hf::Ref<RouletteSkillsColumn>>& Columns() const { return _columns; }

private:
    hf::Routine Roll(float preStartWait, float afterWait);
    SkillSlotView& MakeSlot(const ParameterBonusStaticData& skill);

    hf::Ref<hf::SceneObject> _field;
    std::vector<hf::Ref<RouletteSkillsColumn>> _columns;
    SkillList _selectedCollection;
    std::vector<hf::Ref<SkillSlotView>> _createdSlots;
    hf::Ref<SkillsChooseWindow> _skillsChooseWindow;
    hf::RoutineHandle _routine;
    hf::AssetRef<hf::AudioClip> _spinSound;
    hf::AssetRef<hf::AudioClip> _stopSound;
    IUIFactory* _uiFactory = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    ISkillService* _skillService = nullptr;
};

}  // namespace hive
