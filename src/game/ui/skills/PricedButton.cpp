/*
 * Shows a price and lets the button be pressed only while the wallet can cover it. Init stores the
 * price and callback, draws once and then subscribes, after which each wallet change runs
 * UpdateButton again. The services must be set by Constructor before Init is called.
 * StartCollectSkillsButton builds on the same path but fetches its price anew at each refresh and
 * hides itself once every skill is collected.
 */
#include "game/ui/skills/PricedButton.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/SkillService.h"
#include "game/profile/WalletService.h"
#include "game/ui/skills/SkillsMenu.h"

namespace hive {

void PricedButton::Describe(hf::Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_priceText", _priceText);
    fields.Optional("_colors", _colors);
    fields.Constructor(this, &PricedButton::Constructor);
}

void PricedButton::Constructor(IStaticDataService& staticData, ISkillService&, IWalletService& walletService,
                               ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                               hf::AssetStore& assets) {
    _staticData = &staticData;
    _walletService = &walletService;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _assets = &assets;
}

void PricedButton::OnCreated() {
    // The call goes through the virtual OnClick, so a derived button's version runs without
    // connecting again.
    _button->Clicked.Connect(*this, [this] { OnClick(); });
}

void PricedButton::OnDestroyed() {
    // A button that was never given a price has no subscriptions to undo.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _walletService->WalletChanged().Disconnect(this, &PricedButton::UpdateButton);
    AdditionalUnSubscribe();
}

bool PricedButton::CanBuy() const {
    return _walletService->CanRemove(_price);
}

void PricedButton::Init(const Price& price, std::function<void()> onClick) {
    _price = price;
    _onClick = std::move(onClick);
    const std::string& ico = _staticData->Balance().CurrencySpritesStorage.GetIco(price.CurrencyTypeID);
    // With no icon path for the currency, the image keeps the sprite it has.
    if (!ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(ico));
    UpdateButton();
    // Init may be called again with another price; the flag keeps the wallet from being connected
    // twice.
    if (!_isSubscribed) {
        _walletService->WalletChanged().Connect(this, &PricedButton::UpdateButton);
        AdditionalSubscribe();
        _isSubscribed = true;
    }
}

void PricedButton::UpdateButton() {
    bool canBuy = CanBuy();
    _button->SetInteractable(canBuy);
    _priceText->SetText(fmt::format("{}", _price.Amount));
    // The first colour is for a price that can be paid, the second for one that cannot. With fewer
    // than two the text keeps its colour.
    if (_colors.size() >= 2) _priceText->SetColor(canBuy ? _colors[0] : _colors[1]);
}

void PricedButton::OnClick() {
    _soundEffectService->Click();
    _vibrationService->LightImpact(false);
    if (_onClick) _onClick();
}

void PricedButton::Enable() {
    _button->SetEnabled(true);
}

void PricedButton::Disable() {
    // UpdateButton sets interactable, not enabled, so the two switches are kept apart and Enable
    // is the counterpart of this call.
    _button->SetEnabled(false);
}

void StartCollectSkillsButton::Describe(hf::Fields& fields) {
    PricedButton::Describe(fields);
    fields.Constructor(this, &StartCollectSkillsButton::Constructor);
}

void StartCollectSkillsButton::Constructor(IStaticDataService&, ISkillService& skillService,
                                           IWalletService& walletService, ISoundEffectService&,
                                           IVibrationService&, hf::AssetStore&) {
    // Only these two members are set here. The sound, vibration, icon and asset members come from
    // the base Constructor, which the base Describe registers.
    _skillService = &skillService;
    _walletService = &walletService;
}

void StartCollectSkillsButton::InitSkillCollectButton(SkillsMenu& skillsMenu) {
    _skillsMenu = &skillsMenu;
    // The callback stays empty because the OnClick override calls the menu itself.
    Init(_skillService->GetPriceForCollect(), {});
}

void StartCollectSkillsButton::AdditionalSubscribe() {
    _skillService->Collected().Connect(this, &StartCollectSkillsButton::UpdateButton);
}

void StartCollectSkillsButton::AdditionalUnSubscribe() {
    _skillService->Collected().Disconnect(this, &StartCollectSkillsButton::UpdateButton);
}

void StartCollectSkillsButton::UpdateButton() {
    // The price is read before the base draws, since both CanBuy and the label use _price; a price
    // passed to Init is therefore replaced at once.
    _price = _skillService->GetPriceForCollect();
    PricedButton::UpdateButton();
    // With 20 skills the button is active at 19 collected and inactive at 20.
    Object().SetActive(_skillService->CollectedCount() < static_cast<int>(_skillService->AllSkills().Size()));
}

void StartCollectSkillsButton::OnClick() {
    // The base OnClick is not called, so its click sound and light impact do not play as well.
    _soundEffectService->Purchase();
    _vibrationService->MediumImpact(false);
    if (_skillsMenu) _skillsMenu->StartCollect();
}

}  // namespace hive
