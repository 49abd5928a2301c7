#pragma once
// The smaller data assets: windows, template collections, sprites, grenades and descriptions.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/Parameters.h"
#include "game/data/PerkPropertyDescriptions.h"
#include "game/data/TypeIds.h"

namespace hive {

/// A window's template under its id.
struct WindowConfig {
    hive::WindowTypeId WindowTypeId = hive::WindowTypeId::Unknown;
    hf::TemplateRef<> Prefab;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/WindowsStaticData".
struct WindowStaticData {
    std::vector<WindowConfig> Configs;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/UiPrefabsCollection": the templates the interface factory makes.
struct UiPrefabsCollection {
    std::vector<hf::TemplateRef<>> TargetPointViewPrefabs;
    std::vector<hf::TemplateRef<>> WeaponCardPrefabs;
    hf::TemplateRef<> PerkButtonPrefab;
    hf::TemplateRef<> PerkSlotPrefab;
    hf::TemplateRef<> MoveTutorialPrefab;
    hf::TemplateRef<> SkillSlotPrefab;
    hf::TemplateRef<> PerkSelectWindowCurrencyForChooseButton;
    hf::TemplateRef<> UiParticle;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/GamePrefabsCollection": templates of the perk weapons.
struct GamePrefabsCollection {
    hf::TemplateRef<> SpaceShipLaserProjectile;
    hf::TemplateRef<> BladesControl;
    hf::TemplateRef<> Drone;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/SpritesStorage".
struct SpritesStorage {
    std::string EnemyIco;  // sprite resource path
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/Weapons/GrenadeStaticData".
struct GrenadeStaticData {
    hive::GrenadeParameters GrenadeParameters;
    hf::TemplateRef<> FragGrenadeItemPrefab;
    hf::TemplateRef<> AcidGrenadeItemPrefab;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/Balance/DescriptionsStaticData".
struct DescriptionsStaticData {
    hive::PerkPropertyDescriptions PerkPropertyDescriptions;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
