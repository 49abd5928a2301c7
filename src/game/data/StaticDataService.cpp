/*
 * Loads the static data and answers lookups by id. LoadData reads single assets by fixed path and
 * scans folders for record files, which pass through ListDataAssets, LoadAll and a duplicate check
 * into keyed maps. The scan is sorted, so lists and maps come out in the same order on each run.
 * Once everything is loaded the service registers itself with ColorExtensions, and the destructor
 * withdraws it. The id lookups turn a missing key into an exception, while ForLevel wraps its
 * number round the level list.
 */
#include "game/data/StaticDataService.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "game/data/ColorExtensions.h"

namespace hive {

namespace {

/// The resource paths of every data asset of `typeName` in `folder` and below, in path order.
std::vector<std::string> ListDataAssets(hf::AssetStore& assets, const std::string& folder,
                                        const std::string& typeName) {
    namespace fs = std::filesystem;
    fs::path dir = assets.Root() / folder;
    if (!fs::is_directory(dir)) throw hf::AssetError(dir.string(), "", "folder not found");
    std::vector<std::string> paths;
    for (auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string declared;
        try {
            auto doc = hf::DataDocument::Parse(assets.ReadText(entry.path()));
            hf::DataNode type = doc->RootNode()["type"];
            // A JSON file without a string "type" is passed over like one of another type; only a
            // field error stops the scan, rethrown with the file's path.
            if (type.IsValid() && type.IsString()) declared = type.String();
        } catch (const hf::FieldError& e) {
            throw hf::AssetError(entry.path().string(), e.Key(), e.what());
        }
        if (declared != typeName) continue;
        // Gives the form of the path constants: relative to the root, no extension, forward
        // slashes on every platform, as in "StaticData/Weapons/Name".
        paths.push_back(fs::relative(entry.path(), assets.Root()).replace_extension("").generic_string());
    }
    // Directory iteration has no specified order, and this order reaches callers through the perk
    // chain list and the maps.
    std::sort(paths.begin(), paths.end());
    return paths;
}

template <class T>
std::vector<std::shared_ptr<const T>> LoadAll(hf::AssetStore& assets, const std::string& folder,
                                              const std::string& typeName) {
    std::vector<std::shared_ptr<const T>> out;
    for (auto& path : ListDataAssets(assets, folder, typeName)) out.push_back(assets.Load<T>(path));
    return out;
}

template <class Map, class K, class V>
void AddUnique(Map& map, K key, V value, const char* what) {
    if (!map.Add(key, std::move(value)))
        throw hf::ArgumentError(std::string("two ") + what + " records have the key " + hf::EnumName(key));
}

}  // namespace

StaticDataService::StaticDataService(hf::AssetStore& assets) : _assets(assets) {}

StaticDataService::~StaticDataService() {
    // Withdraws only its own registration, so destroying this service leaves another one that
    // registered later in place.
    if (ColorExtensions::StaticDataService() == this) ColorExtensions::SetStaticDataService(nullptr);
}

// Call it once per service: the maps are not emptied first, so a repeat would meet keys that are
// already present and throw.
void StaticDataService::LoadData() {
    _gameStaticData = _assets.Load<hive::GameStaticData>(GameConfigPath);
    _balanceStaticData = _assets.Load<BalanceStaticData>(GameBalancePath);
    _levelList = _assets.Load<LevelListStaticData>(LevelsListPath);
    _pickableItemsCollection = _assets.Load<PickableItemsCollection>(PickableItemsCollectionPath);
    _uiPrefabsCollection = _assets.Load<hive::UiPrefabsCollection>(UiPrefabsCollectionPath);
    _descriptions = _assets.Load<DescriptionsStaticData>(DescriptionsPath);
    _gamePrefabsCollection = _assets.Load<hive::GamePrefabsCollection>(GamePrefabsCollectionPath);

    _windowStaticData = _assets.Load<WindowStaticData>(WindowsStaticDataPath);
    // The loop variable has to be a reference, because the map stores the address of each config
    // inside the loaded asset.
    for (auto& config : _windowStaticData->Configs)
        AddUnique(_windowConfigs, config.WindowTypeId, &config, "window");

    for (auto& enemy : LoadAll<EnemyStaticData>(_assets, EnemiesStaticDataPath, "EnemyStaticData"))
        AddUnique(_enemiesStaticData, enemy->TypeID, enemy, "enemy");

    for (auto& bonus :
         LoadAll<ParameterBonusStaticData>(_assets, ParameterBonusPath, "ParameterBonusStaticData"))
        if (!_parameterBonuses.Add(bonus->TypeID(), bonus))
            throw hf::ArgumentError("two skill records have the id " + std::to_string(bonus->TypeID()));

    auto weapons = LoadAll<WeaponStaticData>(_assets, WeaponsPath, "WeaponStaticData");
    // Stability keeps path order within a rarity: files a (Legendary), b (Standart), c (Standart)
    // end up as b, c, a. The sort has to come before the insertions below, which fix the order of
    // the map.
    std::stable_sort(weapons.begin(), weapons.end(),
                     [](auto& a, auto& b) { return a->RareTypeID < b->RareTypeID; });
    for (auto& weapon : weapons) AddUnique(_weaponsStaticData, weapon->WeaponTypeID, weapon, "weapon");

    _perkChains = LoadAll<PerkChainStaticData>(_assets, PerksChainsPath, "PerkChainStaticData");
    for (auto& chain : _perkChains) AddUnique(_perkChainStaticData, chain->ChainTypeID, chain, "perk chain");

    _spritesStorage = _assets.Load<hive::SpritesStorage>(SpritesStoragePath);
    _grenadeStaticData = _assets.Load<hive::GrenadeStaticData>(GrenadeStaticDataPath);

    // Comes last so that ColorExtensions is not handed a half-loaded service; an exception in any
    // step above skips the registration.
    ColorExtensions::SetStaticDataService(this);
}

const WindowConfig& StaticDataService::ForWindow(WindowTypeId windowTypeId) const {
    auto* found = _windowConfigs.Find(windowTypeId);
    if (!found) throw hf::KeyNotFoundError("no window config for " + hf::EnumName(windowTypeId));
    // Find returns a pointer to the stored value, which is itself a pointer, hence the two
    // dereferences.
    return **found;
}

const EnemyStaticData& StaticDataService::ForEnemy(EnemyTypeID enemyTypeID) const {
    auto* found = _enemiesStaticData.Find(enemyTypeID);
    if (!found) throw hf::KeyNotFoundError("no enemy record for " + hf::EnumName(enemyTypeID));
    return **found;
}

const LevelStaticData& StaticDataService::ForLevel(int levelNumber) const {
    auto& levels = LevelList().LevelsList;
    // Must precede the modulo below, which would divide by zero on an empty list.
    if (levels.empty()) throw hf::ArgumentOutOfRangeError("levelNumber");
    // With 5 levels, number 3 gives index 3, 5 gives 0 and 12 gives 2. The remainder keeps the
    // sign of the number, so -1 stays -1 and is refused below.
    int index = levelNumber % static_cast<int>(levels.size());
    if (index < 0) throw hf::ArgumentOutOfRangeError("levelNumber");
    return *levels[static_cast<size_t>(index)];
}

const WeaponStaticData& StaticDataService::ForWeapon(WeaponTypeID weaponTypeID) const {
    auto* found = _weaponsStaticData.Find(weaponTypeID);
    if (!found) throw hf::KeyNotFoundError("no weapon record for " + hf::EnumName(weaponTypeID));
    return **found;
}

const PickableItemStaticData& StaticDataService::ForPickable(PickableItemTypeID pickableItemTypeID) const {
    return Loaded(_pickableItemsCollection).GetStaticData(pickableItemTypeID);
}

const PerkChainStaticData& StaticDataService::ForPerkChain(PerkChainTypeID perkChainTypeID) const {
    auto* found = _perkChainStaticData.Find(perkChainTypeID);
    if (!found) throw hf::KeyNotFoundError("no perk chain record for " + hf::EnumName(perkChainTypeID));
    return **found;
}

}  // namespace hive
