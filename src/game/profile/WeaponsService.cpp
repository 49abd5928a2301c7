/*
 * Manages the weapons in the profile and derives attack, parameters and upgrade price from each
 * weapon's level. UpgradeProgress turns the level into a share from 0 to 1, and that share is the
 * input to the curve behind each derived value. BuyUpgrade takes the payment, raises the level,
 * saves and then notifies. The list of new weapons is held by the service rather than the profile,
 * and has its own signal.
 */
#include "game/profile/WeaponsService.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/WeaponExtensions.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"

namespace hive {

WeaponsService::WeaponsService(IStaticDataService& staticData, IPersistenceProgressService& progress,
                               ISaveLoadService& saveLoad, IWalletService& wallet,
                               IAnalyticsTracker& analytics)
    : _staticData(staticData),
      _progress(progress),
      _saveLoad(saveLoad),
      _wallet(wallet),
      _analytics(analytics) {}

WeaponsProgress& WeaponsService::Progress() const {
    PlayerData* playerData = _progress.GetPlayerData();
    if (!playerData) throw hf::InvalidOperationError("there is no profile");
    return playerData->WeaponsProgress;
}

// Null means the weapon is not in the unlocked list. The pointer leads into the profile's own
// list, so use it before anything can add a weapon or replace the profile.
WeaponData* WeaponsService::Saved(WeaponTypeID weaponTypeID) const {
    for (auto& w : Progress().UnlockedWeapons)
        if (w.WeaponTypeID == weaponTypeID) return &w;
    return nullptr;
}

WeaponTypeID WeaponsService::EquippedWeapon() const {
    return Progress().EquippedWeapon;
}

void WeaponsService::RemoveWeaponFromNewList(WeaponTypeID weaponTypeID) {
    auto it = std::find(_newWeapons.begin(), _newWeapons.end(), weaponTypeID);
    // The signal is raised here only if the weapon was in the list, whereas ClearNewWeapons raises
    // it even when the list was already empty.
    if (it == _newWeapons.end()) return;
    _newWeapons.erase(it);
    _newWeaponsListUpdated.Raise();
}

void WeaponsService::ClearNewWeapons() {
    _newWeapons.clear();
    _newWeaponsListUpdated.Raise();
}

int WeaponsService::GetCurrentLevel(WeaponTypeID weaponTypeID) const {
    WeaponData* saved = Saved(weaponTypeID);
    // A weapon that is not unlocked reports 0, the same as a freshly unlocked one, so attack and
    // parameters can be shown before unlocking. Use IsWeaponUnlocked to tell the two apart.
    return saved ? saved->Level : 0;
}

float WeaponsService::UpgradeProgress(WeaponTypeID weaponTypeID) const {
    int max = MaxUpgradePoints();
    // A balance without upgrade levels has every weapon at its top (and no division by zero).
    if (max <= 0) return 1;
    // Level 3 of 12 gives 0.25. The clamp covers a saved level above the current maximum, which
    // counts as fully upgraded.
    return hf::Clamp01(static_cast<float>(GetCurrentLevel(weaponTypeID)) / static_cast<float>(max));
}

int WeaponsService::GetCurrentATK(WeaponTypeID weaponTypeID) const {
    auto& progressing = _staticData.ForWeapon(weaponTypeID).Progressing;
    float c = hf::Clamp01(progressing.WeaponProgressCurve.Evaluate(UpgradeProgress(weaponTypeID)));
    float attack = static_cast<float>(progressing.StartATK) +
                   static_cast<float>(progressing.EndATK - progressing.StartATK) * c;
    // Rounds up, so a partial gain already shows: a start of 10, an end of 25 and c = 0.25 give
    // 13.75, which becomes 14.
    return hf::CeilToInt(attack);
}

std::shared_ptr<const WeaponParameters> WeaponsService::GetCurrenWeaponParameters(
    WeaponTypeID weaponTypeID) const {
    auto* record = _staticData.WeaponsStaticData().Find(weaponTypeID);
    if (!record) throw hf::KeyNotFoundError("no weapon record for " + hf::EnumName(weaponTypeID));
    const std::shared_ptr<const WeaponStaticData>& weapon = *record;
    float t = weapon->Progressing.WeaponProgressCurve.Evaluate(UpgradeProgress(weaponTypeID));
    // Without progress no blend is needed: the returned pointer refers to the parameters inside
    // the record and shares ownership of the whole record, so they stay valid while it is held.
    // Otherwise the caller gets a new object, a snapshot that does not follow later upgrades.
    if (t <= 0) return std::shared_ptr<const WeaponParameters>(weapon, &weapon->WeaponParameters);
    return std::make_shared<const WeaponParameters>(
        WeaponExtensions::Lerp(weapon->WeaponParameters, weapon->Progressing.MaxWeaponParameters, t));
}

Price WeaponsService::GetCurrentUpgradePrice(WeaponTypeID weaponTypeID) const {
    if (!IsWeaponUnlocked(weaponTypeID))
        throw hf::InvalidOperationError(hf::EnumName(weaponTypeID) + " is not unlocked");
    auto& cost = _staticData.ForWeapon(weaponTypeID).Progressing.UpgradeCost;
    // The curve is evaluated at the present level, so this is the price of the next upgrade. With
    // a base of 100, an end of 205 and c = 0.5 the amount is 152.5, rounded up to 153.
    float c = hf::Clamp01(
        _staticData.Balance().WeaponsBalance.WeaponUpgradePriceCurve.Evaluate(UpgradeProgress(weaponTypeID)));
    float amount =
        static_cast<float>(cost.BasePrice) + static_cast<float>(cost.EndPrice - cost.BasePrice) * c;
    return Price(cost.CurrencyTypeID, hf::CeilToInt(amount));
}

void WeaponsService::UnlockWeapon(WeaponTypeID weaponTypeID) {
    if (IsWeaponUnlocked(weaponTypeID))
        throw hf::InvalidOperationError(hf::EnumName(weaponTypeID) + " already unlocked");
    // The weapon starts at level 0 and is saved before any signal, so subscribers already find it
    // unlocked and stored.
    Progress().UnlockedWeapons.push_back({weaponTypeID, 0, 0});
    _saveLoad.SaveProgress();
    // A weapon that is already equipped when it is unlocked is not announced as new.
    if (weaponTypeID != EquippedWeapon()) {
        _newWeapons.push_back(weaponTypeID);
        _newWeaponsListUpdated.Raise();
    }
    _analytics.TrackWeaponUnlock(hf::EnumName(weaponTypeID));
    _weaponUnlocked.Raise(weaponTypeID);
}

bool WeaponsService::IsMaxLevelReached(WeaponTypeID weaponTypeID) const {
    // The unlock check matters when the maximum is 0: a locked weapon also reports level 0 and
    // would otherwise count as fully upgraded.
    return IsWeaponUnlocked(weaponTypeID) && GetCurrentLevel(weaponTypeID) >= MaxUpgradePoints();
}

bool WeaponsService::CanUpgrade(WeaponTypeID weaponTypeID) const {
    // The order of the conditions matters: GetCurrentUpgradePrice throws for a locked weapon, so
    // the unlock check must come first.
    return IsWeaponUnlocked(weaponTypeID) && !IsMaxLevelReached(weaponTypeID) &&
           _wallet.CanRemove(GetCurrentUpgradePrice(weaponTypeID));
}

void WeaponsService::BuyUpgrade(WeaponTypeID weaponTypeID) {
    if (!CanUpgrade(weaponTypeID))
        throw hf::InvalidOperationError("Cant upgrade " + hf::EnumName(weaponTypeID));
    // Read the price before raising the level, because the level determines it; the same price is
    // then charged and reported.
    Price price = GetCurrentUpgradePrice(weaponTypeID);
    _wallet.Remove(price);
    // Looked up after the payment, because the wallet's events run subscribers that could change
    // the profile's list.
    WeaponData& saved = *Saved(weaponTypeID);
    ++saved.Level;
    // The wallet's own save happened while the level was still the old one, so the new level needs
    // this second save.
    _saveLoad.SaveProgress();
    _analytics.TrackWeaponUpgrade(hf::EnumName(weaponTypeID), saved.Level, hf::EnumName(price.CurrencyTypeID),
                                  price.Amount);
    _weaponUpgraded.Raise(weaponTypeID);
}

void WeaponsService::EquipWeapon(WeaponTypeID weaponTypeID) {
    Progress().EquippedWeapon = weaponTypeID;
    // Equipping a weapon takes it off the new list, which raises that list's signal before the
    // equipped signal. Both come after the profile holds the new choice.
    RemoveWeaponFromNewList(weaponTypeID);
    _analytics.TrackWeaponEquip(hf::EnumName(weaponTypeID));
    _equippedChanged.Raise();
    _saveLoad.SaveProgress();
}

bool WeaponsService::CanUpgradeSomething() const {
    // Stops at the first weapon that qualifies; locked weapons are passed over without an
    // exception because CanUpgrade checks them first. Each price is compared with the full balance
    // on its own, so true does not mean that several upgrades can be paid for together.
    for (auto& [type, weapon] : AllWeapons())
        if (CanUpgrade(type)) return true;
    return false;
}

}  // namespace hive
