/*
 * Displays an upgrade price and turns presses into a purchase request. UpdateView remembers the
 * price and derives the colour, the interactable state and the press animation from one wallet
 * check. Click checks the wallet again and either answers with refusal feedback or raises Clicked.
 * The payment itself is left to the listeners of that signal.
 */
#include "game/ui/weapons/WeaponUpgradeButton.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/WalletService.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace hive {

void WeaponUpgradeButton::Describe(hf::Fields& fields) {
    fields.Required("_icoImage", _icoImage);
    fields.Required("_priceText", _priceText);
    fields.Required("_button", _button);
    fields.Optional("_animatedButton", _animatedButton);
    fields.Optional("_goodColor", _goodColor);
    fields.Optional("_badColor", _badColor);
    fields.Constructor(this, &WeaponUpgradeButton::Constructor);
}

void WeaponUpgradeButton::Constructor(IStaticDataService& staticData, IWalletService& walletService,
                                      ISoundEffectService& soundEffectService,
                                      IVibrationService& vibrationService, hf::AssetStore& assets) {
    _staticData = &staticData;
    _walletService = &walletService;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _assets = &assets;
}

void WeaponUpgradeButton::OnCreated() {
    _button->Clicked.Connect(*this, [this] { Click(); });
}

// The affordable look is worked out once per call and no wallet signal is connected here, so the
// owner has to call this again after the balance changes, even if the price stays the same.
void WeaponUpgradeButton::UpdateView(const Price& price) {
    _currentPrice = price;
    const std::string& ico = _staticData->Balance().CurrencySpritesStorage.GetIco(price.CurrencyTypeID);
    // With no icon path for the currency the previous sprite stays on the image.
    if (!ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(ico));
    _priceText->SetText(fmt::format("{}", price.Amount));
    bool canBuy = CanBuy();
    _priceText->SetColor(canBuy ? _goodColor : _badColor);
    _button->SetInteractable(canBuy);
    if (AnimatedButton* animated = _animatedButton.TryGet()) animated->SetEnabled(canBuy);
}

bool WeaponUpgradeButton::CanBuy() const {
    // Judges the price last given to UpdateView; before that call it is a default-constructed
    // Price.
    return _walletService->CanRemove(_currentPrice);
}

void WeaponUpgradeButton::Click() {
    _soundEffectService->Click();
    // Asked again instead of relying on the button's interactable state, because the wallet may
    // have changed since the last UpdateView and Click is public, so it can also be called
    // directly.
    if (!CanBuy()) {
        _soundEffectService->Wrong();
        _vibrationService->MediumImpact(false);
        return;
    }
    _vibrationService->LightImpact(false);
    // Nothing has been deducted at this point. Raised only after the wallet check has passed.
    Clicked.Raise();
}

}  // namespace hive
