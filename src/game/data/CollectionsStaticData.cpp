/*
 * Ties the fields of the smaller data assets to their text keys, and finds a pickable item's
 * record by its type. The Describe methods only pass members on and check nothing, so gaps or
 * duplicates in the data first show when the data is used.
 */
#include "game/data/CollectionsStaticData.h"

#include "engine/core/Error.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/data/PickableItemsCollection.h"

namespace hive {

// Declared in its own header, ParameterBonusStaticData.h, but defined here along with the other
// small assets.
void ParameterBonusStaticData::Describe(hf::Fields& fields) {
    fields.Optional("RareTypeID", RareTypeID);
    fields.Optional("Ico", Ico);
    fields.Optional("ParameterBonusConfig", ParameterBonusConfig);
}

void PickableItemStaticData::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("Prefab", Prefab);
    fields.Optional("Ico", Ico);
    fields.Optional("IsCollecteable", IsCollecteable);
}

// Returns the first record of the type by reference into DataList, so the list must not be resized
// while a caller holds it. A second record of the same type is never found.
const PickableItemStaticData& PickableItemsCollection::GetStaticData(PickableItemTypeID typeID) const {
    for (auto& item : DataList)
        if (item.TypeID == typeID) return item;
    throw hf::ArgumentError("No data for " + hf::EnumName(typeID));
}

void PickableItemsCollection::Describe(hf::Fields& fields) {
    fields.Optional("DataList", DataList);
}

void WindowConfig::Describe(hf::Fields& fields) {
    fields.Optional("WindowTypeId", WindowTypeId);
    fields.Optional("Prefab", Prefab);
}

// Configs is a plain list, not a map, so nothing here stops two entries from sharing one window
// id.
void WindowStaticData::Describe(hf::Fields& fields) {
    fields.Optional("Configs", Configs);
}

// The first two keys hold lists of templates; the others hold one template each.
void UiPrefabsCollection::Describe(hf::Fields& fields) {
    fields.Optional("TargetPointViewPrefabs", TargetPointViewPrefabs);
    fields.Optional("WeaponCardPrefabs", WeaponCardPrefabs);
    fields.Optional("PerkButtonPrefab", PerkButtonPrefab);
    fields.Optional("PerkSlotPrefab", PerkSlotPrefab);
    fields.Optional("MoveTutorialPrefab", MoveTutorialPrefab);
    fields.Optional("SkillSlotPrefab", SkillSlotPrefab);
    fields.Optional("PerkSelectWindowCurrencyForChooseButton", PerkSelectWindowCurrencyForChooseButton);
    fields.Optional("UiParticle", UiParticle);
}

void GamePrefabsCollection::Describe(hf::Fields& fields) {
    fields.Optional("SpaceShipLaserProjectile", SpaceShipLaserProjectile);
    fields.Optional("BladesControl", BladesControl);
    fields.Optional("Drone", Drone);
}

void SpritesStorage::Describe(hf::Fields& fields) {
    fields.Optional("EnemyIco", EnemyIco);
}

// One GrenadeParameters record serves both the frag and the acid template.
void GrenadeStaticData::Describe(hf::Fields& fields) {
    fields.Optional("GrenadeParameters", GrenadeParameters);
    fields.Optional("FragGrenadeItemPrefab", FragGrenadeItemPrefab);
    fields.Optional("AcidGrenadeItemPrefab", AcidGrenadeItemPrefab);
}

void DescriptionsStaticData::Describe(hf::Fields& fields) {
    fields.Optional("PerkPropertyDescriptions", PerkPropertyDescriptions);
}

}  // namespace hive
