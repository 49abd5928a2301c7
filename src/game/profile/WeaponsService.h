#pragma once
// Unlocked, upgraded and equipped weapons, kept in the profile, and what the game shows and uses of them.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/StaticDataService.h"
#include "game/profile/PlayerData.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;
class IWalletService;
class IAnalyticsTracker;

class IWeaponsService {
public:
    virtual ~IWeaponsService() = default;
    /// Weapons unlocked in this run and not yet equipped or looked at, in unlock order.
    virtual const std::vector<WeaponTypeID>& NewWeapons() const = 0;
    virtual WeaponTypeID EquippedWeapon() const = 0;
    virtual hf::Signal<WeaponTypeID>& WeaponUnlocked() = 0;
    virtual hf::Signal<WeaponTypeID>& WeaponUpgraded() = 0;
    virtual hf::Signal<>& EquippedChanged() = 0;
    virtual hf::Signal<>& NewWeaponsListUpdated() = 0;
    /// In rarity order.
    virtual const WeaponsMap& AllWeapons() const = 0;
    virtual bool HasNewWeapons() const = 0;
    virtual void RemoveWeaponFromNewList(WeaponTypeID weaponTypeID) = 0;
    virtual void ClearNewWeapons() = 0;
    /// The attack value shown for the weapon at its level.
    virtual int GetCurrentATK(WeaponTypeID weaponTypeID) const = 0;
    virtual bool IsWeaponUnlocked(WeaponTypeID weaponTypeID) const = 0;
    virtual const WeaponStaticData& GetWeaponStaticData(WeaponTypeID weaponTypeID) const = 0;
    /// The parameters at the weapon's level; at level 0 (curve 0) the record's own, which nobody changes.
    virtual std::shared_ptr<const WeaponParameters> GetCurrenWeaponParameters(
        WeaponTypeID weaponTypeID) const = 0;
    /// The price of the next upgrade; throws for a locked weapon.
    virtual Price GetCurrentUpgradePrice(WeaponTypeID weaponTypeID) const = 0;
    virtual int GetCurrentLevel(WeaponTypeID weaponTypeID) const = 0;
    virtual int MaxUpgradePoints() const = 0;
    virtual void UnlockWeapon(WeaponTypeID weaponTypeID) = 0;
    virtual bool IsMaxLevelReached(WeaponTypeID weaponTypeID) const = 0;
    virtual bool CanUpgrade(WeaponTypeID weaponTypeID) const = 0;
    virtual void BuyUpgrade(WeaponTypeID weaponTypeID) = 0;
    virtual void EquipWeapon(WeaponTypeID weaponTypeID) = 0;
    virtual bool CanUpgradeSomething() const = 0;
};

class WeaponsService : public IWeaponsService {
public:
    WeaponsService(IStaticDataService& staticData, IPersistenceProgressService& progress,
                   ISaveLoadService& saveLoad, IWalletService& wallet, IAnalyticsTracker& analytics);

    const std::vector<WeaponTypeID>& NewWeapons() const override { return _newWeapons; }
    WeaponTypeID EquippedWeapon() const override;
    hf::Signal<WeaponTypeID>& WeaponUnlocked() override { return _weaponUnlocked; }
    hf::Signal<WeaponTypeID>& WeaponUpgraded() override { return _weaponUpgraded; }
    hf::Signal<>& EquippedChanged() override { return _equippedChanged; }
    hf::Signal<>& NewWeaponsListUpdated() override { return _newWeaponsListUpdated; }
    const WeaponsMap& AllWeapons() const override { return _staticData.WeaponsStaticData(); }
    bool HasNewWeapons() const override { return !_newWeapons.empty(); }
    void RemoveWeaponFromNewList(WeaponTypeID weaponTypeID) override;
    void ClearNewWeapons() override;
    int GetCurrentATK(WeaponTypeID weaponTypeID) const override;
    bool IsWeaponUnlocked(WeaponTypeID weaponTypeID) const override { return Saved(weaponTypeID) != nullptr; }
    const WeaponStaticData& GetWeaponStaticData(WeaponTypeID weaponTypeID) const override {
        return _staticData.ForWeapon(weaponTypeID);
    }
    std::shared_ptr<const WeaponParameters> GetCurrenWeaponParameters(
        WeaponTypeID weaponTypeID) const override;
    Price GetCurrentUpgradePrice(WeaponTypeID weaponTypeID) const override;
    int GetCurrentLevel(WeaponTypeID weaponTypeID) const override;
    int MaxUpgradePoints() const override { return _staticData.Balance().WeaponsBalance.WeaponsMaxLevel; }
    void UnlockWeapon(WeaponTypeID weaponTypeID) override;
    bool IsMaxLevelReached(WeaponTypeID weaponTypeID) const override;
    bool CanUpgrade(WeaponTypeID weaponTypeID) const override;
    /// Saves twice: the wallet saves its payment, then the new level is saved.
    void BuyUpgrade(WeaponTypeID weaponTypeID) override;
    void EquipWeapon(WeaponTypeID weaponTypeID) override;
    bool CanUpgradeSomething() const override;

private:
    WeaponsProgress& Progress() const;
    WeaponData* Saved(WeaponTypeID weaponTypeID) const;
    /// The upgrade progress, level over maximum level, in 0..1.
    float UpgradeProgress(WeaponTypeID weaponTypeID) const;

    IStaticDataService& _staticData;
    IPersistenceProgressService& _progress;
    ISaveLoadService& _saveLoad;
    IWalletService& _wallet;
    IAnalyticsTracker& _analytics;
    std::vector<WeaponTypeID> _newWeapons;
    hf::Signal<WeaponTypeID> _weaponUnlocked;
    hf::Signal<WeaponTypeID> _weaponUpgraded;
    hf::Signal<> _equippedChanged;
    hf::Signal<> _newWeaponsListUpdated;
};

}  // namespace hive
