/*
 * Runs one perk choice from the offer to the return to battle. Init draws the perks and builds
 * their cards, each of which calls back into SelectPerk, while a currency card stands for an
 * amount that SelectCurrencyReward puts into the level's wallet. Both ways of choosing end in
 * Close, which locks the row and starts a delayed switch of the battle state. The lock is not
 * released here, so one selector serves one choice.
 */
#include "game/ui/perks/PerkSelector.h"

#include "engine/core/Error.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/ui/BattleStateSwitch.h"
#include "game/ui/UIFactory.h"
#include "game/ui/perks/CurrencyForChooseButton.h"
#include "game/ui/perks/PerkButton.h"

namespace hive {

void PerkSelector::Describe(hf::Fields& fields) {
    fields.Required("_buttonsField", _buttonsField);
    fields.Constructor(this, &PerkSelector::Constructor);
}

void PerkSelector::Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                               IBattleStateSwitch& battleStateMachine,
                               ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                               IAnalyticsTracker& analytics) {
    _uiFactory = &uiFactory;
    _levelLoopService = &levelLoopService;
    _battleStateMachine = &battleStateMachine;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _analytics = &analytics;
}

void PerkSelector::Init() {
    _soundEffectService->Whoosh();
    // The drawn perks are kept as pointers into the static data and are not copied.
    _perksToShow = _levelLoopService->LevelPerkService().GetRandomPerksToChoose();
    CreateButtons();
}

void PerkSelector::CreateButtons() {
    IStaticDataService& staticData = _levelLoopService->StaticData();
    for (const PerkStaticData* perk : _perksToShow) {
        auto* button = _uiFactory->CreatePerkButton(*_buttonsField).GetComponent<PerkButton>();
        // A template without the component stops here with a clear message, before the null
        // pointer is used.
        if (!button) throw hf::InvalidOperationError("the perk card template has no PerkButton");
        // Level 1 is the chain's first perk; level 2 and up are upgrades and carry no mark.
        bool isNew = staticData.ForPerkChain(perk->ChainTypeID).GetLevel(perk) == 1;
        button->Init(*this, *perk, isNew);
        _createdButtons.emplace_back(button);
    }
    // Counts perk cards alone, since currency cards are not added to this list. Two perks lead to
    // one coin card and one perk to coins and gems, three cards in both cases.
    if (_createdButtons.size() >= 3) return;
    const PerkSelectWindowDefaults& defaults =
        staticData.Balance().DefaultParameters.PerkSelectWindowDefaults;
    std::vector<Price> fill{Price(CurrencyTypeID::Coin, defaults.CoinsForChoose)};
    // One missing card is made up with coins, more with coins and gems; an empty offer shows two cards.
    if (_createdButtons.size() <= 1) fill.emplace_back(CurrencyTypeID::Gem, defaults.GemsForChoose);
    for (const Price& price : fill) {
        auto* card = _uiFactory->CreatePerkSelectWindowCurrencyForChooseButton(*_buttonsField)
                         .GetComponent<CurrencyForChooseButton>();
        if (!card)
            throw hf::InvalidOperationError("the currency card template has no CurrencyForChooseButton");
        card->Init(*this, price);
    }
}

void PerkSelector::SelectPerk(PerkButton& perkButton) {
    // A click during the closing delay ends here, so it cannot add a second perk.
    if (_isClosing) return;
    _selectedButton = &perkButton;
    const PerkStaticData& perk = *perkButton.Perk;
    LevelPerkService& perks = _levelLoopService->LevelPerkService();
    const PerkChainStaticData& chain = _levelLoopService->StaticData().ForPerkChain(perk.ChainTypeID);
    // Checked before tracking and adding: a perk already held is neither reported nor added, and
    // the row stays open because Close has not run.
    if (perks.HasPerk(perk)) throw hf::ArgumentError("Cant add " + perk.Description + ": Already collected");
    _analytics->TrackPerkChosen(chain.Name, chain.GetLevel(&perk));
    perks.AddPerk(perk);
    Close();
}

void PerkSelector::SelectCurrencyReward(Price price) {
    // The same lock as for perks, so a perk and a currency reward cannot both be taken.
    if (_isClosing) return;
    _levelLoopService->LevelWallet().Add(price);
    _analytics->TrackPerkCurrencyChosen(
        _levelLoopService->StaticData().Balance().CurrencySpritesStorage.GetName(price.CurrencyTypeID));
    Close();
}

void PerkSelector::Close() {
    _soundEffectService->Upgrade();
    _vibrationService->LightImpact(false);
    // Set before the routine starts, so the lock covers the whole wait.
    _isClosing = true;
    _closeRoutine = StartRoutine(CloseAfterDelay());
}

hf::Routine PerkSelector::CloseAfterDelay() {
    // Real time: the level stands still while the window is open.
    co_await hf::RealSeconds{CloseDelay};
    // Leaving goes through the battle state; the selector does not hide the window itself.
    _battleStateMachine->EnterPlayBattleState();
    _soundEffectService->Whoosh();
}

}  // namespace hive
