/*
 * Shows one weapon parameter as an icon, a name and a value, with the parameter chosen by the
 * component's own field. Init takes the name and icon from the balance data and formats the base
 * and current values through GetBaseParameterValueText. Depending on the upgrade value it shows
 * the base alone or both numbers.
 */
#include "game/ui/weapons/WeaponPropertyInfoView.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponStaticData.h"

namespace hive {

void WeaponPropertyInfoView::Describe(hf::Fields& fields) {
    fields.Required("_parameterTypeID", _parameterTypeID);
    fields.Optional("_icoImage", _icoImage);
    fields.Required("_nameText", _nameText);
    fields.Required("_valueText", _valueText);
    fields.Constructor(this, &WeaponPropertyInfoView::Constructor);
}

void WeaponPropertyInfoView::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void WeaponPropertyInfoView::Init(const WeaponStaticData& weapon, const WeaponParameters& currentParameters,
                                  float upgradeValue) {
    const WeaponParameterStaticData& strings =
        _staticData->Balance().WeaponsBalance.GetParametersStrings(_parameterTypeID);
    // Both the image and the icon path are optional. If either is absent, the picture stays as it
    // was.
    if (hf::Image* ico = _icoImage.TryGet(); ico && !strings.Ico.empty())
        ico->SetSprite(_assets->Load<hf::Sprite>(strings.Ico));
    _nameText->SetText(strings.Name);
    // Both texts are made even when just the base is shown, so an unsupported parameter throws in
    // either case, after the name and icon have been set.
    std::string base = GetBaseParameterValueText(weapon.WeaponParameters, _parameterTypeID);
    std::string current = GetBaseParameterValueText(currentParameters, _parameterTypeID);
    std::string suffix = WeaponStaticData::GetBaseParameterValueSuffixText(_parameterTypeID);
    // The upgrade value only decides the form; its amount is not printed. With a base of 20, a
    // current value of 25 and an upgrade value of 5, the text reads 20 > 25 followed by the
    // suffix, with the arrow and 25 in colour. With 0 it is 20 and the suffix.
    if (upgradeValue > 0)
        _valueText->SetText(base + "<color=#59FF00> > " + current + " </color>" + suffix);
    else
        _valueText->SetText(base + suffix);
}

// Radius, cooldown and tempo get two decimals, so 1.5 becomes 1.50, and counts are printed as they
// are.
std::string WeaponPropertyInfoView::GetBaseParameterValueText(const WeaponParameters& parameters,
                                                              PerkParameterTypeID typeID) {
    using P = PerkParameterTypeID;
    switch (typeID) {
        case P::WeaponAttackRadius:
            return fmt::format("{:.2f}", parameters.AttackRadius);
        case P::WeaponReloadCooldown:
            return fmt::format("{:.2f}", parameters.ReloadCooldown);
        case P::WeaponMagazine:
            return fmt::format("{}", parameters.Magazine);
        case P::WeaponBulletsPerShot:
            return fmt::format("{}", parameters.BulletsPerShot);
        case P::WeaponFireTempo:
            return fmt::format("{:.2f}", parameters.FireTempo);
        case P::WeaponBulletPenetrationAmount:
            return fmt::format("{}", parameters.BulletForce.BulletPenetrationAmount);
        case P::WeaponBulletDamage:
            // Damage is shown as a whole number, with halves going to the even neighbour: 12.5
            // gives 12 and 13.5 gives 14. Knock back below follows the same rule.
            return fmt::format("{}",
                               static_cast<int>(hf::RoundHalfToEven(parameters.BulletForce.BulletDamage)));
        case P::WeaponKnockBackPower:
            return fmt::format("{}",
                               static_cast<int>(hf::RoundHalfToEven(parameters.BulletForce.KnockBackPower)));
        // These parameters are known but have no text here, so their error carries the name. Other
        // values end in the range error below.
        case P::WeaponShotFunnel:
        case P::WeaponBulletSpeed:
        case P::WeaponFirstRicochetCount:
        case P::WeaponRicochetLives:
        case P::WeaponRicochetDamageDecrease:
            throw hf::Error(hf::EnumName(typeID) + " is bad parameter for weapon!");
        default:
            throw hf::ArgumentOutOfRangeError("typeID");
    }
}

}  // namespace hive
