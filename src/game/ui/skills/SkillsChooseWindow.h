#pragma once
// The skill choice window: a paid roulette of up to three skills, optional paid re-rolls, one choice.
#include <functional>

#include "game/profile/SkillService.h"
#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
}

namespace hive {

class IAnalyticsTracker;
class ISoundEffectService;
class IVibrationService;
class IWalletService;
class PricedButton;
class SkillsChooseRoulette;

/// Has no close button: the paid offer ends only with a choice.
class SkillsChooseWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                     ISkillService& skillService, IWalletService& walletService,
                     IAnalyticsTracker& analytics);

    void Init(const SkillList& collection,
              std::function<void(const ParameterBonusStaticData&)> onSuccessCollect);
    /// Throws "roll is started" while a roll runs.
    void StartRollRoulette(bool isReroll);
    /// The re-roll button's action; ignored while a roll runs and once a skill was chosen.
    void TryRerrol();
    void OnSlotChoosed(const ParameterBonusStaticData& skill);
    void Close();
    /// The object of the offer's rarest slot, or null.
    hf::SceneObject* GetRandomSkillSlot() const;
    void DisableReroll();

    bool IsActive() const;
    bool IsCompleted = false;
    const SkillList& Collection() const { return _collection; }
    SkillsChooseRoulette& Roulette() const { return *_roulette; }
    PricedButton& RerollButton() const { return *_rerollButton; }
    bool IsRolling() const { return _roll.IsRunning(); }

private:
    hf::Routine RollRoutine(bool isReroll);

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _panel;
    hf::Ref<PricedButton> _rerollButton;
    hf::Ref<SkillsChooseRoulette> _roulette;
    float _preStartWait = 1;
    float _afterWait = 0.5f;
    SkillList _collection;
    std::function<void(const ParameterBonusStaticData&)> _onSuccessCollect;
    hf::RoutineHandle _roll;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    ISkillService* _skillService = nullptr;
    IWalletService* _walletService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
};

}  // namespace hive
