/*
 * Declares the access point to the static data, split into an interface for callers and one
 * implementation backed by an asset store. LoadData has to run first: it fills the shared pointers
 * and keyed maps that the getters and lookups then read. Single assets throw when asked for before
 * loading, while the maps and the perk chain list are handed out as they are, empty until then.
 * Results are const references into data the service holds, so callers should not keep them beyond
 * its life.
 */
#pragma once
// All static game data, loaded once at start-up and read-only afterwards.
#include <memory>
#include <string>
#include <vector>

#include "game/data/BalanceStaticData.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/EnemyStaticData.h"
#include "game/data/GameStaticData.h"
#include "game/data/LevelStaticData.h"
#include "game/data/OrderedMap.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/data/PerkStaticData.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/WeaponStaticData.h"

namespace hf {
class AssetStore;
}

namespace hive {

using WeaponsMap = OrderedMap<WeaponTypeID, std::shared_ptr<const WeaponStaticData>>;
using ParameterBonusMap = OrderedMap<int, std::shared_ptr<const ParameterBonusStaticData>>;

/// Read-only access to the static data; lookups by id fail on a missing key, except the level lookup,
/// which wraps around the level list.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;
    virtual const hive::GameStaticData& GameConfig() const = 0;
    virtual const BalanceStaticData& Balance() const = 0;
    // The type is written with hive:: because the method has the same name, and inside the class
    // the plain name would mean the method.
    virtual const hive::UiPrefabsCollection& UiPrefabsCollection() const = 0;
    virtual const hive::GamePrefabsCollection& GamePrefabsCollection() const = 0;
    /// In rarity order.
    virtual const WeaponsMap& WeaponsStaticData() const = 0;
    virtual const hive::SpritesStorage& SpritesStorage() const = 0;
    /// In load order.
    virtual const std::vector<std::shared_ptr<const PerkChainStaticData>>& PerkChains() const = 0;
    virtual const hive::GrenadeStaticData& GrenadeStaticData() const = 0;
    virtual const LevelListStaticData& LevelList() const = 0;
    virtual const DescriptionsStaticData& Descriptions() const = 0;
    /// By skill id, in load order.
    virtual const ParameterBonusMap& ParameterBonuses() const = 0;
    virtual void LoadData() = 0;
    virtual const WindowConfig& ForWindow(WindowTypeId windowTypeId) const = 0;
    virtual const EnemyStaticData& ForEnemy(EnemyTypeID enemyTypeID) const = 0;
    /// The level at `levelNumber` modulo the number of levels.
    virtual const LevelStaticData& ForLevel(int levelNumber) const = 0;
    virtual const WeaponStaticData& ForWeapon(WeaponTypeID weaponTypeID) const = 0;
    virtual const PickableItemStaticData& ForPickable(PickableItemTypeID pickableItemTypeID) const = 0;
    virtual const PerkChainStaticData& ForPerkChain(PerkChainTypeID perkChainTypeID) const = 0;
};

/// Loads every static data asset by its resource path and indexes the keyed ones.
class StaticDataService : public IStaticDataService {
public:
    // These constants are resource paths relative to the asset root; those of single assets leave
    // out the .json ending.
    static constexpr const char* GameConfigPath = "StaticData/Balance/GameConfig";
    static constexpr const char* GameBalancePath = "StaticData/Balance/Balance";
    static constexpr const char* LevelsListPath = "StaticData/Levels/LevelsList";
    static constexpr const char* PickableItemsCollectionPath = "StaticData/PickableItemsCollection";
    static constexpr const char* UiPrefabsCollectionPath = "StaticData/UiPrefabsCollection";
    static constexpr const char* DescriptionsPath = "StaticData/Balance/DescriptionsStaticData";
    static constexpr const char* GamePrefabsCollectionPath = "StaticData/GamePrefabsCollection";
    static constexpr const char* WindowsStaticDataPath = "StaticData/WindowsStaticData";
    // This and the next three are folders, searched with their subfolders. A new record file is
    // found by its declared type, so there is no list to extend.
    static constexpr const char* EnemiesStaticDataPath = "StaticData/Enemies";
    static constexpr const char* ParameterBonusPath = "StaticData/ParameterBonus";
    static constexpr const char* WeaponsPath = "StaticData/Weapons";
    static constexpr const char* PerksChainsPath = "StaticData/Perks";
    static constexpr const char* SpritesStoragePath = "StaticData/SpritesStorage";
    // Lies inside the weapons folder, so the weapon scan meets this file too and takes only files
    // that declare the weapon type.
    static constexpr const char* GrenadeStaticDataPath = "StaticData/Weapons/GrenadeStaticData";

    explicit StaticDataService(hf::AssetStore& assets);
    ~StaticDataService() override;

    const hive::GameStaticData& GameConfig() const override { return Loaded(_gameStaticData); }
    const BalanceStaticData& Balance() const override { return Loaded(_balanceStaticData); }
    const hive::UiPrefabsCollection& UiPrefabsCollection() const override {
        return Loaded(_uiPrefabsCollection);
    }
    const hive::GamePrefabsCollection& GamePrefabsCollection() const override {
        return Loaded(_gamePrefabsCollection);
    }
    // There is no loaded check here: before LoadData this is an empty map, not an exception. The
    // same holds for PerkChains and ParameterBonuses.
    const WeaponsMap& WeaponsStaticData() const override { return _weaponsStaticData; }
    const hive::SpritesStorage& SpritesStorage() const override { return Loaded(_spritesStorage); }
    const std::vector<std::shared_ptr<const PerkChainStaticData>>& PerkChains() const override {
        return _perkChains;
    }
    const hive::GrenadeStaticData& GrenadeStaticData() const override { return Loaded(_grenadeStaticData); }
    const LevelListStaticData& LevelList() const override { return Loaded(_levelList); }
    const DescriptionsStaticData& Descriptions() const override { return Loaded(_descriptions); }
    const ParameterBonusMap& ParameterBonuses() const override { return _parameterBonuses; }
    // Throws when a data folder is missing or two records share a key; what was assigned up to
    // that point stays in the members.
    void LoadData() override;
    const WindowConfig& ForWindow(WindowTypeId windowTypeId) const override;
    const EnemyStaticData& ForEnemy(EnemyTypeID enemyTypeID) const override;
    const LevelStaticData& ForLevel(int levelNumber) const override;
    const WeaponStaticData& ForWeapon(WeaponTypeID weaponTypeID) const override;
    const PickableItemStaticData& ForPickable(PickableItemTypeID pickableItemTypeID) const override;
    const PerkChainStaticData& ForPerkChain(PerkChainTypeID perkChainTypeID) const override;

private:
    // Turns a null pointer, the state until LoadData reaches that asset, into an exception instead
    // of undefined behaviour. The members are assigned one by one, so after a failed load some
    // getters may answer while others still throw.
    template <class T>
    static const T& Loaded(const std::shared_ptr<const T>& asset) {
        if (!asset) throw hf::InvalidOperationError("static data is not loaded");
        return *asset;
    }

    // Held by reference, not owned: the store must still exist whenever LoadData runs.
    hf::AssetStore& _assets;
    std::shared_ptr<const hive::GameStaticData> _gameStaticData;
    std::shared_ptr<const BalanceStaticData> _balanceStaticData;
    std::shared_ptr<const LevelListStaticData> _levelList;
    std::shared_ptr<const PickableItemsCollection> _pickableItemsCollection;
    std::shared_ptr<const hive::UiPrefabsCollection> _uiPrefabsCollection;
    std::shared_ptr<const DescriptionsStaticData> _descriptions;
    std::shared_ptr<const hive::GamePrefabsCollection> _gamePrefabsCollection;
    // Keeps alive the configs that _windowConfigs points into; replacing or releasing this asset
    // alone would leave those pointers dangling.
    std::shared_ptr<const WindowStaticData> _windowStaticData;
    OrderedMap<WindowTypeId, const WindowConfig*> _windowConfigs;
    OrderedMap<EnemyTypeID, std::shared_ptr<const EnemyStaticData>> _enemiesStaticData;
    ParameterBonusMap _parameterBonuses;
    // Walking this map shows the rarity order, which comes purely from the order of insertion in
    // LoadData.
    WeaponsMap _weaponsStaticData;
    // Holds the chains in path order for walking, while _perkChainStaticData finds the same
    // objects by id. Both are filled from one list and must stay in step.
    std::vector<std::shared_ptr<const PerkChainStaticData>> _perkChains;
    OrderedMap<PerkChainTypeID, std::shared_ptr<const PerkChainStaticData>> _perkChainStaticData;
    std::shared_ptr<const hive::SpritesStorage> _spritesStorage;
    std::shared_ptr<const hive::GrenadeStaticData> _grenadeStaticData;
};

}  // namespace hive
