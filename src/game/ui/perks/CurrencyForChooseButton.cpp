/*
 * Offers currency as a choice: `Init` fills the name, icon and amount from the balance data, and a
 * click hands the same price to the perk selector as the chosen reward.
 */
#include "game/ui/perks/CurrencyForChooseButton.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDataService.h"
#include "game/ui/perks/PerkSelector.h"

namespace hive {

void CurrencyForChooseButton::Describe(hf::Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_currencyImage", _currencyImage);
    fields.Required("_nameText", _nameText);
    fields.Required("_countText", _countText);
    fields.Constructor(this, &CurrencyForChooseButton::Constructor);
}

void CurrencyForChooseButton::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void CurrencyForChooseButton::Init(PerkSelector& perkSelector, Price price) {
    _perkSelector = &perkSelector;
    _price = price;
    const CurrencySpritesStorage& currencies = _staticData->Balance().CurrencySpritesStorage;
    const std::string& name = currencies.GetName(price.CurrencyTypeID);
    // The plural is a plain "s": a currency named Gem with amount 5 gives "Gems" here and "+5
    // Gems" below.
    _nameText->SetText(name + "s");
    const std::string& icon = currencies.GetIco(price.CurrencyTypeID);
    // Without an icon path the image keeps the sprite it had.
    if (!icon.empty()) _currencyImage->SetSprite(_assets->Load<hf::Sprite>(icon));
    _countText->SetText(fmt::format("+{0} {1}s", price.Amount, name));
    _button->Clicked.Connect(*this, [this] { OnClick(); });
}

void CurrencyForChooseButton::OnClick() {
    // The selector may be gone by the time of the click, which then does nothing.
    if (PerkSelector* selector = _perkSelector.TryGet()) selector->SelectCurrencyReward(_price);
}

}  // namespace hive
