/*
 * Shows coin and gem balances that follow the wallet, and sets up the lobby's menu. LobbyHud::Init
 * passes itself to the menu and then starts the counters from the current balances. From then on a
 * wallet signal goes through LobbyWalletViewer, which picks the counter and reads the new balance,
 * to LobbyCurrencyViewer, which animates the change from the amount it remembers.
 */
#include "game/ui/lobby/LobbyHud.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/StaticDataService.h"
#include "game/profile/WalletService.h"
#include "game/ui/lobby/LobbyMenu.h"
#include "game/ui/lobby/LobbyStartupInfoControl.h"
#include "game/ui/widgets/TextCounterChanger.h"

namespace hive {

void LobbyCurrencyViewer::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_counterChanger", _counterChanger);
    fields.Required("_icoImage", _icoImage);
    fields.Optional("_amountToFullSpeed", _amountToFullSpeed);
    fields.Constructor(this, &LobbyCurrencyViewer::Constructor);
}

void LobbyCurrencyViewer::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

// The starting amount is set directly, without the "Add" animation, and becomes the base for the
// next change. Constructor must have run, as the icon is found through both services.
void LobbyCurrencyViewer::Init(CurrencyTypeID currencyTypeID, int startAmount) {
    _currencyTypeID = currencyTypeID;
    _oldAmount = startAmount;
    _icoImage->SetSprite(
        _assets->Load<hf::Sprite>(_staticData->Balance().CurrencySpritesStorage.GetIco(currencyTypeID)));
    _counterChanger->ForceChangeValue(startAmount);
}

void LobbyCurrencyViewer::OnCurrencyChanged(int newAmount) {
    _animator->Play(AddState);
    // The change is taken as a share of _amountToFullSpeed: at the default of 100, going from 40
    // to 65 gives 0.25, and a change of 100 or more, up or down, gives 1.
    float speed = hf::Clamp01(static_cast<float>(std::abs(newAmount - _oldAmount)) /
                              static_cast<float>(_amountToFullSpeed));
    _counterChanger->ChangeValue(newAmount, speed);
    _oldAmount = newAmount;
}

void LobbyCurrencyViewer::SetFakeCount(int count) {
    _counterChanger->ForceChangeValue(count);
    // The next real change is measured from this count: after a fake 80, a balance of 100 counts
    // as a change of 20.
    _oldAmount = count;
}

hf::SceneObject& LobbyCurrencyViewer::ParticlesTargetTransform() const {
    return _icoImage->Object();
}

void LobbyWalletViewer::Describe(hf::Fields& fields) {
    fields.Required("_coinsViewer", _coinsViewer);
    fields.Required("_gemsViewer", _gemsViewer);
    fields.Constructor(this, &LobbyWalletViewer::Constructor);
}

void LobbyWalletViewer::Constructor(IWalletService& walletService) {
    _walletService = &walletService;
}

void LobbyWalletViewer::OnEnabled() {
    Subscribe();
}

void LobbyWalletViewer::OnDisabled() {
    UnSubscribe();
}

void LobbyWalletViewer::Init() {
    _coinsViewer->Init(CurrencyTypeID::Coin, _walletService->GetPrice(CurrencyTypeID::Coin).Amount);
    _gemsViewer->Init(CurrencyTypeID::Gem, _walletService->GetPrice(CurrencyTypeID::Gem).Amount);
}

// Only the two handled currencies have a counter; another value throws instead of falling back to
// one of them.
LobbyCurrencyViewer& LobbyWalletViewer::GetCurrencyViewer(CurrencyTypeID currencyTypeID) const {
    switch (currencyTypeID) {
        case CurrencyTypeID::Gem:
            return *_gemsViewer;
        case CurrencyTypeID::Coin:
            return *_coinsViewer;
    }
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

void LobbyWalletViewer::OnCurrencyChanged(CurrencyTypeID currencyTypeID) {
    GetCurrencyViewer(currencyTypeID).OnCurrencyChanged(_walletService->GetPrice(currencyTypeID).Amount);
}

void LobbyWalletViewer::Subscribe() {
    // If enabling comes before Constructor has supplied the wallet, nothing is connected and the
    // flag stays false, so a later enable can try again.
    if (_isSubscribed || !_walletService) return;
    _walletService->CurrencyChanged().Connect(this, &LobbyWalletViewer::OnCurrencyChanged);
    _isSubscribed = true;
}

void LobbyWalletViewer::UnSubscribe() {
    if (!_isSubscribed) return;
    _walletService->CurrencyChanged().Disconnect(this, &LobbyWalletViewer::OnCurrencyChanged);
    _isSubscribed = false;
}

void LobbyHud::Describe(hf::Fields& fields) {
    fields.Required("MainMenu", _mainMenu);
    fields.Required("WalletViewer", _walletViewer);
    fields.Required("StartupInfoControl", _startupInfoControl);
}

void LobbyHud::Init() {
    _mainMenu->Init(*this);
    _walletViewer->Init();
}

}  // namespace hive
