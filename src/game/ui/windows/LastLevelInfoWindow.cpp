/*
 * Lowers the wallet counters by the last reward, then lets two particle generators bring them back
 * up. Init copies the record, keeps the wallet viewer and starts Work, which launches the coin and
 * gem generators where there is something to fly, waits for both and plays the hide animation. The
 * number of icons does not affect the final amount, which is read from the wallet service when
 * they have landed.
 */
#include "game/ui/windows/LastLevelInfoWindow.h"

#include <algorithm>

#include "engine/core/Math.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/profile/WalletService.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/widgets/UiParticleGenerator.h"

namespace hive {

void LastLevelInfoWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_coinsGenerator", _coinsGenerator);
    fields.Required("_gemsGenerator", _gemsGenerator);
    fields.Constructor(this, &LastLevelInfoWindow::Constructor);
}

void LastLevelInfoWindow::Constructor(IWalletService& walletService) {
    _walletService = &walletService;
}

LobbyCurrencyViewer& LastLevelInfoWindow::CoinsViewer() const {
    return _walletViewer->GetCurrencyViewer(CurrencyTypeID::Coin);
}

LobbyCurrencyViewer& LastLevelInfoWindow::GemsViewer() const {
    return _walletViewer->GetCurrencyViewer(CurrencyTypeID::Gem);
}

void LastLevelInfoWindow::Init(const LastLevelRecord& lastLevelRecord, LobbyWalletViewer& walletViewer) {
    _lastLevelRecord = lastLevelRecord;
    _walletViewer = &walletViewer;
    const RewardContainer& reward = lastLevelRecord.RewardContainer();
    // _walletViewer must be set by now, since both viewer getters go through it. With an OldAmount
    // of 120 and a reward of 20 the counter falls to 100.
    CoinsViewer().SetFakeCount(CoinsViewer().OldAmount() - reward.CoinsRewards);
    GemsViewer().SetFakeCount(GemsViewer().OldAmount() - reward.GemsRewards);
    _work = StartRoutine(Work());
}

hf::Routine LastLevelInfoWindow::Work() {
    co_await hf::RealSeconds{0.5};
    const RewardContainer& reward = _lastLevelRecord->RewardContainer();
    // One icon per five coins, rounded up and capped: 12 coins give 3 icons and 500 give 25.
    // Dividing by 5.0 keeps the fraction that the rounding up needs.
    int coinIcons = std::clamp(hf::CeilToInt(reward.CoinsRewards / 5.0), 0, 25);
    int gemIcons = std::clamp(reward.GemsRewards, 0, 10);
    if (coinIcons > 0) {
        LobbyCurrencyViewer* viewer = &CoinsViewer();
        IWalletService* wallet = _walletService;
        // The callback captures the viewer and the wallet instead of the window, so it does not
        // depend on the window's members.
        _coinsGenerator->StartGenerate(
            coinIcons, viewer->ParticlesTargetTransform().Position(),
            [viewer, wallet] { viewer->OnCurrencyChanged(wallet->GetPrice(CurrencyTypeID::Coin).Amount); });
    }
    if (gemIcons > 0) {
        LobbyCurrencyViewer* viewer = &GemsViewer();
        IWalletService* wallet = _walletService;
        _gemsGenerator->StartGenerate(
            gemIcons, viewer->ParticlesTargetTransform().Position(),
            [viewer, wallet] { viewer->OnCurrencyChanged(wallet->GetPrice(CurrencyTypeID::Gem).Amount); });
    }
    // A generator that was not started is not active and does not hold this up. One that was
    // clears its handle after its callback, so the counters have their new amounts before the
    // window hides.
    co_await hf::Until([this] { return !_coinsGenerator->IsActive() && !_gemsGenerator->IsActive(); });
    co_await hf::RealSeconds{0.25};
    PlayHide(*_animator);
    _work = {};
}

}  // namespace hive
