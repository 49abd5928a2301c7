/*
 * Keeps a coin counter in step with the level wallet. Constructor connects to the wallet's signal
 * and writes the starting amount without a bounce; after that each coin signal makes OnCurrencyAdd
 * read the new total and play the animation, until OnDestroyed disconnects.
 */
#include "game/ui/hud/LevelWalletViewer.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/ui/Text.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelWallet.h"

namespace hive {

void LevelCurrencyViewer::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_counter", _counter);
}

void LevelCurrencyViewer::UpdateText(int coinsAmount) {
    _counter->SetText(fmt::format("{0}", coinsAmount));
}

void LevelCurrencyViewer::PlayAddAnimation() {
    _animator->Play(AddState);
}

void LevelWalletViewer::Describe(hf::Fields& fields) {
    fields.Required("_coinsViewer", _coinsViewer);
    fields.Constructor(this, &LevelWalletViewer::Constructor);
}

void LevelWalletViewer::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
    LevelWallet().CurrencyAdded.Connect(this, &LevelWalletViewer::OnCurrencyAdd);
    _isSubscribed = true;
    _coinsViewer->UpdateText(Coins().Amount);
}

void LevelWalletViewer::OnDestroyed() {
    // If Constructor has not run, the service pointer is still null and LevelWallet() would
    // dereference it.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    LevelWallet().CurrencyAdded.Disconnect(this, &LevelWalletViewer::OnCurrencyAdd);
}

hive::LevelWallet& LevelWalletViewer::LevelWallet() const {
    return _levelLoopService->LevelWallet();
}

const Price& LevelWalletViewer::Coins() const {
    return LevelWallet().Coins;
}

const Price& LevelWalletViewer::Gems() const {
    return LevelWallet().Gems;
}

// The signal names only the currency, so the total is read back from the wallet rather than added
// up here. Gems are accepted and ignored; a value outside the two handled ones throws.
void LevelWalletViewer::OnCurrencyAdd(CurrencyTypeID currencyTypeID) {
    switch (currencyTypeID) {
        case CurrencyTypeID::Gem:
            return;
        case CurrencyTypeID::Coin:
            _coinsViewer->UpdateText(Coins().Amount);
            _coinsViewer->PlayAddAnimation();
            return;
    }
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

}  // namespace hive
