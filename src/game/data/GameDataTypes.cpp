/*
 * Registers each data record type with the asset store under the name that asset files declare.
 * The record types arrive through the one include of StaticDataService.h.
 */
#include "game/data/GameDataTypes.h"

#include "game/data/StaticDataService.h"

namespace hive {

void RegisterGameDataTypes(hf::AssetStore& store) {
    // The text must match the name declared in the files, whatever the C++ type is called. A new
    // record type needs a line here as well as its own Describe.
    store.RegisterData<GameStaticData>("GameStaticData");
    store.RegisterData<BalanceStaticData>("BalanceStaticData");
    store.RegisterData<LevelListStaticData>("LevelListStaticData");
    store.RegisterData<LevelStaticData>("LevelStaticData");
    store.RegisterData<PickableItemsCollection>("PickableItemsCollection");
    store.RegisterData<UiPrefabsCollection>("UiPrefabsCollection");
    store.RegisterData<DescriptionsStaticData>("DescriptionsStaticData");
    store.RegisterData<GamePrefabsCollection>("GamePrefabsCollection");
    store.RegisterData<WindowStaticData>("WindowStaticData");
    store.RegisterData<EnemyStaticData>("EnemyStaticData");
    store.RegisterData<ParameterBonusStaticData>("ParameterBonusStaticData");
    store.RegisterData<WeaponStaticData>("WeaponStaticData");
    store.RegisterData<PerkChainStaticData>("PerkChainStaticData");
    // The perk records are registered by their own function, into the same store.
    RegisterPerkData(store);
    store.RegisterData<SpritesStorage>("SpritesStorage");
    store.RegisterData<GrenadeStaticData>("GrenadeStaticData");
}

}  // namespace hive
