#pragma once
// The row of cards of the perk window and the choice among them.
#include <vector>

#include "engine/scene/Component.h"
#include "game/profile/PlayerData.h"

namespace hive {

class IAnalyticsTracker;
class IBattleStateSwitch;
class ILevelLoopService;
class ISoundEffectService;
class IUIFactory;
class IVibrationService;
class PerkButton;
struct PerkStaticData;

/// Builds up to three perk cards, fills the row with currency cards, and takes the first choice only.
class PerkSelector : public hf::Component {
public:
    static constexpr double CloseDelay = 0.75;

    void Describe(hf::Fields& fields) override;
    void Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                     IBattleStateSwitch& battleStateMachine, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService, IAnalyticsTracker& analytics);

    void Init();
    void SelectPerk(PerkButton& perkButton);
    void SelectCurrencyReward(Price price);

    PerkButton* SelectedButton() const { return _selectedButton.TryGet(); }
    const std::vector<hf::Ref<PerkButton>>& CreatedButtons() const { return _createdButtons; }
    /// A choice was taken: the window is on its way back to play.
    bool IsClosing() const { return _isClosing; }

private:
    void CreateButtons();
    void Close();
    hf::Routine CloseAfterDelay();

    hf::Ref<hf::SceneObject> _buttonsField;
    std::vector<hf::Ref<PerkButton>> _createdButtons;
    std::vector<const PerkStaticData*> _perksToShow;
    hf::Ref<PerkButton> _selectedButton;
    hf::RoutineHandle _closeRoutine;
    bool _isClosing = false;
    IUIFactory* _uiFactory = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    IBattleStateSwitch* _battleStateMachine = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
};

}  // namespace hive
