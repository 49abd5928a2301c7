/*
 * Runs the reward counters of a finished level in sequence and raises a flag when they are done.
 * Init has to come before Show: it stores the reward and picks the counters that take part, which
 * Show then prepares and ShowRoutine starts one by one. A second, independent component writes a
 * share of the level wallet's coins as plain text.
 */
#include "game/ui/windows/LevelEndStatsInfoPanel.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/ui/windows/LevelStatsCounterViewer.h"

namespace hive {

void LevelEndStatsInfoPanel::Describe(hf::Fields& fields) {
    fields.Required("_gemsCounter", _gemsCounter);
    fields.Required("_coinsCounter", _coinsCounter);
    fields.Optional("_preStartWaitTime", _preStartWaitTime);
    fields.Optional("_afterEndWaitTime", _afterEndWaitTime);
    fields.Optional("_showDelay", _showDelay);
    fields.Constructor(this, &LevelEndStatsInfoPanel::Constructor);
}

void LevelEndStatsInfoPanel::Constructor(ISoundEffectService& soundEffectService) {
    _soundEffectService = &soundEffectService;
}

void LevelEndStatsInfoPanel::Init(const RewardContainer& reward) {
    _reward = reward;
    // The list is rebuilt from nothing, so a repeated Init adds no counter twice; coins go in
    // first and therefore appear before gems.
    _levelStatsCounterViewers.clear();
    if (reward.CoinsRewards > 0)
        _levelStatsCounterViewers.emplace_back(_coinsCounter.Get());
    else
        _coinsCounter->Object().SetActive(false);
    if (reward.GemsRewards > 0)
        _levelStatsCounterViewers.emplace_back(_gemsCounter.Get());
    else
        _gemsCounter->Object().SetActive(false);
}

void LevelEndStatsInfoPanel::Show() {
    _coinsCounter->Init(_reward.CoinsRewards);
    _gemsCounter->Init(_reward.GemsRewards);
    StartRoutine(ShowRoutine());
}

// With the default times and two counters, they start at about 0.5 and 0.75 seconds and the wait
// for their counting begins at about 1. With an empty list the first and last pauses still run, so
// the panel counts as shown after about one second.
hf::Routine LevelEndStatsInfoPanel::ShowRoutine() {
    co_await hf::RealSeconds{_preStartWaitTime};
    for (auto& counter : _levelStatsCounterViewers) {
        counter->Show();
        _soundEffectService->Whoosh();
        co_await hf::RealSeconds{_showDelay};
    }
    // IsActive is also true for a counter whose entrance still plays, so this wait spans entrance
    // and counting; a counter that no longer exists is skipped.
    co_await hf::Until([this] {
        for (auto& counter : _levelStatsCounterViewers)
            if (LevelStatsCounterViewer* c = counter.TryGet(); c && c->IsActive()) return false;
        return true;
    });
    co_await hf::RealSeconds{_afterEndWaitTime};
    _isShowed = true;
}

void LevelRewardsContainerView::Describe(hf::Fields& fields) {
    fields.Required("_coinsText", _coinsText);
    fields.Constructor(this, &LevelRewardsContainerView::Constructor);
}

void LevelRewardsContainerView::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
}

// Reads the wallet once, so the text stays as it is until the next Init.
void LevelRewardsContainerView::Init(float rewardPercent) {
    int coins = _levelLoopService->LevelWallet().GetCurrencyAmount(CurrencyTypeID::Coin, rewardPercent);
    _coinsText->SetText(fmt::format("{0}", coins));
}

}  // namespace hive
