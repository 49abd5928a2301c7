/*
 * Builds the text lines for parameter changes in two stages. GetPropertiesText first joins a
 * tagged value and a built-in name for each config, then hands the whole text to ColorExtensions,
 * which replaces the tags. The parameter id alone decides whether a value is shown as a count or a
 * percentage, which sign it gets and which direction counts as good. The authored names in
 * _descriptions are read by GetName only, while the static methods work without an instance. A new
 * parameter id needs both an entry in the name table and a case in the value switch.
 */
#include "game/data/PerkPropertyDescriptions.h"

#include <cmath>
#include <map>

#include "engine/core/Math.h"
#include "game/data/ColorExtensions.h"
#include "game/data/PerkStaticData.h"

namespace hive {

namespace {
using P = PerkParameterTypeID;

// The table is built once, on the first call, and then shared by reference. Labels are not unique:
// the acid grenade's damage per tick and the laser strike's damage are both "Damage", so a label
// can't be traced back to an id.
const std::map<P, const char*>& BuiltInNames() {
    static const std::map<P, const char*> names = {
        {P::AddMaxHealth, "Max health"},
        {P::MovementSpeed, "Move speed"},
        {P::AuraUnlock, "Unlock aura"},
        {P::AuraRadius, "Aura radius"},
        {P::AuraDamagePerTick, "Aura damage"},
        {P::AuraDamageTickDelay, "Aura damage speed"},
        {P::AuraDuration, "Aura active time"},
        {P::AuraCooldown, "Aura reload"},
        {P::AuraEnemySlowPercent, "Aura freeze power"},
        {P::FragGrenadeUnlock, "Unlock frag grenade"},
        {P::FragGrenadeReloadCooldown, "Frag grenade reload"},
        {P::FragGrenadeExplosionRadius, "Explosion radius"},
        {P::FragGrenadeExplosionDamage, "Explosion damage"},
        {P::AcidGrenadeUnlock, "Unlock acid grenade"},
        {P::AcidGrenadeReloadCooldown, "Acid grenade reload"},
        {P::AcidGrenadePuddleTickDelay, "Damage rate"},
        {P::AcidGrenadeDamagePerTick, "Damage"},
        {P::AcidGrenadePuddleLifetime, "Acid puddle lifetime"},
        {P::AcidGrenadePuddleSize, "Acid puddle size"},
        {P::WeaponShotFunnel, "Bullets spread"},
        {P::WeaponAttackRadius, "Attack radius"},
        {P::WeaponReloadCooldown, "Weapon reload"},
        {P::WeaponMagazine, "Clip capacity"},
        {P::WeaponBulletsPerShot, "Bullets"},
        {P::WeaponFireTempo, "Fire rate"},
        {P::WeaponBulletPenetrationAmount, "Penetration"},
        {P::WeaponBulletDamage, "Bullet damage"},
        {P::WeaponBulletSpeed, "Bullet speed"},
        {P::WeaponBulletStunChance, "Bullet stun chance"},
        {P::WeaponKnockBackPower, "Knock back"},
        {P::WeaponFirstRicochetCount, "Ricochet"},
        {P::WeaponRicochetLives, "Ricocheted bullet lives"},
        {P::WeaponRicochetDamageDecrease, "Ricocheted damage"},
        {P::WeaponRicochetChance, "Ricochet chance"},
        {P::SpaceshipLaserStrikeUnlock, "Unlock orbital strikes"},
        {P::SpaceshipLaserStrikeChance, "Chance"},
        {P::SpaceshipLaserStrikeDamage, "Damage"},
        {P::SpaceshipLaserStrikeLasersAmount, "Amount"},
        {P::DroneUnlock, "Unlock drone"},
        {P::DroneFireRate, "Drone fire rate"},
        {P::DroneDamage, "Drone damage"},
        {P::DroneBulletsAmount, "Drone bullets"},
        {P::BoomerangBladesUnlock, "Unlock blades"},
        {P::BoomerangBladesAmount, "Blades count"},
        {P::BoomerangBladesDamage, "Blades damage"},
        {P::BoomerangBladesReloadCooldown, "Reload cooldown"},
        {P::RegenerationCooldown, "Regeneration time"},
        {P::RegenerationAmount, "Regeneration amount"},
        {P::Luck, "Luck"},
        {P::Magnet, "Magnet"},
        {P::Coins, "Coins"},
        {P::Experience, "Experience"},
        {P::Evasion, "Evasion"},
        {P::Lasers, "Lasers"},
    };
    return names;
}

// Picks the g tag for a good change and the b tag for a bad one. With minusIsBad set, 0.1 is good
// and -0.1 is bad; with it cleared, the two swap. The caller adds the closing c tag.
const char* Tag(float value, bool minusIsBad) {
    return (value > 0) == minusIsBad ? "<g>" : "<b>";
}
}  // namespace

// ParameterName may stay empty, in which case GetName falls back to the built-in name.
void PerkPropertyDescription::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("ParameterName", ParameterName);
}

// A MovementSpeed of 0.1 and a WeaponMagazine of 2 give "+10% Move speed" and "+2 Clip capacity"
// on two lines, each value wrapped in its colour tags until the last step.
std::string PerkPropertyDescriptions::GetPropertiesText(
    const std::vector<PerkUpdateConfig>& UpdateConfigs) const {
    std::string text;
    for (size_t i = 0; i < UpdateConfigs.size(); ++i) {
        text +=
            GetPropertyValueText(UpdateConfigs[i]) + " " + GetPropertyName(UpdateConfigs[i].ParameterTypeID);
        // The break goes between lines only, so the text does not end with an empty line.
        if (i + 1 != UpdateConfigs.size()) text += "\n";
    }
    // The tags are replaced once, after all lines are joined, so the value methods stay
    // independent of the actual colours.
    return ColorExtensions::PropertyDescriptionReplace(text);
}

// Each group of cases shares one format. The first flag of the text methods says that a decrease
// is bad and so steers the colour; swapPlusMinus changes only the printed sign.
std::string PerkPropertyDescriptions::GetPropertyValueText(const PerkUpdateConfig& config) {
    float v = config.Value;
    switch (config.ParameterTypeID) {
        case P::AuraUnlock:
        case P::FragGrenadeUnlock:
        case P::AcidGrenadeUnlock:
        case P::SpaceshipLaserStrikeUnlock:
        case P::DroneUnlock:
        case P::BoomerangBladesUnlock:
            // An unlock has no amount to show, so its Value is ignored and the name carries the
            // line.
            return "";
        case P::WeaponMagazine:
        case P::WeaponBulletsPerShot:
        case P::WeaponBulletPenetrationAmount:
        case P::WeaponFirstRicochetCount:
        case P::WeaponRicochetLives:
        case P::SpaceshipLaserStrikeLasersAmount:
        case P::DroneBulletsAmount:
        case P::BoomerangBladesAmount:
            // These values are whole amounts and are not multiplied by 100 as the percentages are.
            return GetCountText(v, true);
        case P::AddMaxHealth:
        case P::MovementSpeed:
        case P::AuraRadius:
        case P::AuraDamagePerTick:
        case P::AuraDamageTickDelay:
        case P::AuraDuration:
        case P::AuraEnemySlowPercent:
        case P::FragGrenadeExplosionRadius:
        case P::FragGrenadeExplosionDamage:
        case P::AcidGrenadeDamagePerTick:
        case P::AcidGrenadePuddleLifetime:
        case P::AcidGrenadePuddleSize:
        case P::WeaponAttackRadius:
        case P::WeaponBulletDamage:
        case P::WeaponBulletSpeed:
        case P::WeaponBulletStunChance:
        case P::WeaponKnockBackPower:
        case P::WeaponRicochetChance:
        case P::SpaceshipLaserStrikeChance:
        case P::SpaceshipLaserStrikeDamage:
        case P::DroneDamage:
        case P::BoomerangBladesDamage:
        case P::RegenerationAmount:
        case P::Luck:
        case P::Magnet:
        case P::Coins:
        case P::Experience:
        case P::Evasion:
        case P::Lasers:
            // More is better and the sign is shown as stored: 0.1 becomes a good "+10%".
            return GetPercentText(v, true, false);
        case P::AuraCooldown:
        case P::FragGrenadeReloadCooldown:
        case P::AcidGrenadeReloadCooldown:
            // A positive value is good here but reads as a reduction: 0.2 for AuraCooldown becomes
            // a good "-20%".
            return GetPercentText(v, true, true);
        case P::AcidGrenadePuddleTickDelay:
        case P::WeaponShotFunnel:
        case P::WeaponReloadCooldown:
        case P::RegenerationCooldown:
            // Less is better and the sign is shown as stored: -0.15 for WeaponReloadCooldown
            // becomes a good "-15%".
            return GetPercentText(v, false, false);
        case P::WeaponFireTempo:
        case P::WeaponRicochetDamageDecrease:
        case P::DroneFireRate:
        case P::BoomerangBladesReloadCooldown:
            // A negative value is good but reads as an increase: -0.2 for WeaponFireTempo becomes
            // a good "+20%".
            return GetPercentText(v, false, true);
        default:
            // An id without a case stays visible in the text by its enum name, with no colour
            // tags, instead of leaving a blank.
            return "NULL (" + hf::EnumName(config.ParameterTypeID) + ")";
    }
}

// The sign is chosen separately, so the number is printed from its absolute value. Halves round to
// the even neighbour: 2.5 shows as 2 and 3.5 as 4.
std::string PerkPropertyDescriptions::GetCountText(float value, bool minusIsBad) {
    std::string sign = value > 0 ? "+" : "-";
    return Tag(value, minusIsBad) + sign + std::to_string(hf::RoundHalfToEven(std::fabs(value))) + "<c>";
}

std::string PerkPropertyDescriptions::GetPercentText(float value, bool minusIsBad, bool swapPlusMinus) {
    // Not-equal works as an exclusive or: the sign follows the value unless swapPlusMinus turns it
    // round.
    bool plus = (value > 0) != swapPlusMinus;
    float percent = value * 100.f;
    // The colour is taken from the stored value, not from the printed sign, so a swapped sign does
    // not change good into bad. A value of 0.125 is 12.5 per cent and prints as 12.
    return Tag(value, minusIsBad) + std::string(plus ? "+" : "-") +
           std::to_string(hf::RoundHalfToEven(std::fabs(percent))) + "%<c>";
}

std::string PerkPropertyDescriptions::GetPropertyName(PerkParameterTypeID typeID) {
    auto& names = BuiltInNames();
    auto it = names.find(typeID);
    return it == names.end() ? "NULL" : it->second;
}

// The first entry with the id decides, even when its name is empty; a later entry for the same id
// is not reached.
std::string PerkPropertyDescriptions::GetName(PerkParameterTypeID typeID) const {
    for (auto& d : _descriptions)
        if (d.TypeID == typeID) return d.ParameterName.empty() ? GetPropertyName(typeID) : d.ParameterName;
    return GetPropertyName(typeID);
}

void PerkPropertyDescriptions::Describe(hf::Fields& fields) {
    fields.Optional("_descriptions", _descriptions);
}

}  // namespace hive
