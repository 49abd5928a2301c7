/*
 * Fills one perk card from static data and reports its click. The icon and name come from the
 * perk's chain, the description and property lines from the perk itself. Init needs the services
 * that the constructor stores, and it sets Perk, which the selector reads back when the click
 * reaches it.
 */
#include "game/ui/perks/PerkButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDataService.h"
#include "game/ui/perks/NotFirstPerkLevelBorder.h"
#include "game/ui/perks/PerkSelector.h"

namespace hive {

void PerkButton::Describe(hf::Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_perkTypeImage", _perkTypeImage);
    fields.Required("_nameText", _nameText);
    fields.Required("_descriptionText", _descriptionText);
    fields.Required("_propertiesText", _propertiesText);
    fields.Required("_notFirstLevelObject", _notFirstLevelObject);
    fields.Required("_weaponTypeSprite", _weaponTypeSprite);
    fields.Required("_skillsTypeSprite", _skillsTypeSprite);
    fields.Constructor(this, &PerkButton::Constructor);
}

void PerkButton::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void PerkButton::Init(PerkSelector& perkSelector, const PerkStaticData& perk, bool isNew) {
    _perkSelector = &perkSelector;
    // Held by address, so the perk data has to outlive the card.
    Perk = &perk;
    // Anything that is not a skills perk gets the weapon sprite, a new kind of perk included.
    bool isSkill = dynamic_cast<const SkillsPerkStaticData*>(&perk) != nullptr;
    _perkTypeImage->SetSprite(isSkill ? _skillsTypeSprite.Shared() : _weaponTypeSprite.Shared());
    const PerkChainStaticData& chain = _staticData->ForPerkChain(perk.ChainTypeID);
    // A chain that names no icon leaves the template's sprite in place.
    if (!chain.ICO.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(chain.ICO));
    _nameText->SetText(chain.Name);
    _descriptionText->SetText(perk.GetDescription());
    _propertiesText->SetText(
        _staticData->Descriptions().PerkPropertyDescriptions.GetPropertiesText(perk.UpdateConfigs));
    _button->Clicked.Connect(*this, [this] { TrySelect(); });
    _notFirstLevelObject->Show(chain.GetLevel(&perk), isNew);
}

void PerkButton::TrySelect() {
    // An empty selector reference turns the click into a no-op.
    if (PerkSelector* selector = _perkSelector.TryGet()) selector->SelectPerk(*this);
}

}  // namespace hive
