/*
 * Checks that the static data service loads the asset folders, indexes the records by id and
 * refuses data it cannot index. Some tests read the shipped assets. Others edit an AssetCopy, pass
 * its root to Assets and only then load, because the edits have to be on disk before the service
 * reads them. Lookups by an id without a record throw, while level numbers past the end of the
 * list wrap around.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "game/data/ColorExtensions.h"

namespace hive::test {
namespace {

class StaticDataServiceTest : public GameDataTest {};

// Builds a weapon record with just an id and a rarity. Fields left out take their defaults, which
// is enough for the tests on order.
std::string WeaponFile(const char* type, const char* rarity) {
    return std::string(R"({"type": "WeaponStaticData", "WeaponTypeID": ")") + type + R"(", "RareTypeID": ")" +
           rarity + "\"}";
}

TEST_F(StaticDataServiceTest, EveryAssetLoadsInTheWholeCheck) {
    auto problems = Assets().CheckAll();
    for (auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(StaticDataServiceTest, LoadsTheCatalogueAndIndexesIt) {
    auto& data = StaticData();
    EXPECT_EQ(data.GameConfig().InitialScene, "Initial");
    EXPECT_EQ(data.Balance().GameDefaults.DefaultWeapon, WeaponTypeID::Ak47);
    // Addresses are compared, not contents, so the lookup must return the record held in the index
    // and not a copy of it.
    EXPECT_EQ(&data.ForWeapon(WeaponTypeID::Ak47), data.WeaponsStaticData().Find(WeaponTypeID::Ak47)->get());
    EXPECT_EQ(data.ForEnemy(EnemyTypeID::BossSpiderQueen).ClassID, EnemyClassID::Boss);
    EXPECT_EQ(data.ForPerkChain(PerkChainTypeID::Blades).ChainTypeID, PerkChainTypeID::Blades);
    EXPECT_EQ(data.PerkChains().size(), 18u);
    EXPECT_TRUE(data.ForPickable(PickableItemTypeID::Dynamite).IsCollecteable);
    EXPECT_GT(data.GrenadeStaticData().GrenadeParameters.FragGrenadeParameters.ExplosionDamage, 0);
    // Loading also hands this service to ColorExtensions, which reaches it through a static
    // accessor.
    EXPECT_EQ(ColorExtensions::StaticDataService(), &data);
    // The grenade asset lies in the weapons folder and is not taken for a weapon.
    EXPECT_EQ(data.WeaponsStaticData().Size(), 6u);
    // The key of each entry must be the id that the record computes for itself, or a lookup by id
    // would return another skill.
    for (auto& [id, bonus] : data.ParameterBonuses()) EXPECT_EQ(id, bonus->TypeID());
    EXPECT_THROW(data.ForEnemy(EnemyTypeID::Nothing), hf::KeyNotFoundError);
    EXPECT_THROW(data.ForWeapon(WeaponTypeID::Nothing), hf::KeyNotFoundError);
    EXPECT_THROW(data.ForWindow(WindowTypeId::Unknown), hf::KeyNotFoundError);
}

TEST_F(StaticDataServiceTest, WeaponsAreWalkedInRarityOrder) {
    AssetCopy copy;
    // The shipped weapons go first. Their ids would otherwise clash with the ones written below,
    // and a duplicate id aborts the load.
    for (auto* t : {"Ak47", "Rifle2", "ShotGun1", "ShotGun2", "MachineGun1", "MachineGun2"})
        copy.Remove(std::string("StaticData/Weapons/") + t);
    // File names and rarities are set against each other: walking by file name would give
    // ShotGun1, Ak47, Rifle2. The third file lies in a subfolder, so the search has to go below
    // the weapons folder.
    copy.Write("StaticData/Weapons/A", WeaponFile("ShotGun1", "Legendary"));
    copy.Write("StaticData/Weapons/B", WeaponFile("Ak47", "Standart"));
    copy.Write("StaticData/Weapons/Deeper/C", WeaponFile("Rifle2", "Medium"));
    Assets(copy.Root());
    std::vector<WeaponTypeID> order;
    for (auto& [id, weapon] : StaticData().WeaponsStaticData()) order.push_back(id);
    EXPECT_EQ(order, (std::vector{WeaponTypeID::Ak47, WeaponTypeID::Rifle2, WeaponTypeID::ShotGun1}));
}

TEST_F(StaticDataServiceTest, LevelLookupWrapsAroundTheList) {
    auto& data = StaticData();
    auto& levels = data.LevelList().LevelsList;
    int count = static_cast<int>(levels.size());
    ASSERT_GE(count, 3);
    // The index is the remainder after division by the list length. With 3 levels, number 4 gives
    // index 1 and number 5 gives index 2.
    struct Case {
        int number, index;
    } cases[] = {{0, 0}, {count, 0}, {2 * count, 0}, {count + 1, 1}, {2 * count - 1, count - 1}};
    for (auto& c : cases) EXPECT_EQ(&data.ForLevel(c.number), levels[c.index].Get()) << c.number;
    // A C++ remainder keeps the sign of the number divided. With 3 levels, -1 leaves -1, which is
    // no index, while -3 leaves 0 and so finds the first level.
    EXPECT_THROW(data.ForLevel(-1), hf::ArgumentOutOfRangeError);
    EXPECT_EQ(&data.ForLevel(-count), levels[0].Get());
}

TEST_F(StaticDataServiceTest, DuplicateKeysAbortTheLoad) {
    struct Case {
        const char* path;
        const char* text;
    } cases[] = {
        // 101 + 0 and 1 + 100: the same skill id.
        {"StaticData/ParameterBonus/X",
         R"({"type": "ParameterBonusStaticData", "RareTypeID": "Common",
             "ParameterBonusConfig": {"ParameterTypeID": "WeaponAttackRadius"}})"},
        {"StaticData/Weapons/X", R"({"type": "WeaponStaticData", "WeaponTypeID": "Ak47"})"},
        {"StaticData/Enemies/X", R"({"type": "EnemyStaticData", "TypeID": "SpiderWorker"})"},
        {"StaticData/Perks/X", R"({"type": "PerkChainStaticData", "ChainTypeID": "Damage"})"},
    };
    for (auto& c : cases) {
        // A fresh copy for each case keeps exactly one added file in play, so an error cannot come
        // from the case before.
        AssetCopy copy;
        copy.Write(c.path, c.text);
        Assets(copy.Root());
        // The service is built here by hand so that LoadData runs inside the EXPECT_THROW.
        StaticDataService data(*_assets);
        EXPECT_THROW(data.LoadData(), hf::ArgumentError) << c.path;
    }
}

TEST_F(StaticDataServiceTest, AMissingPickableIsAnArgumentError) {
    AssetCopy copy;
    // Replaces the whole collection with one that holds only Coin. The load itself succeeds, and
    // the gap shows when Dynamite is asked for.
    copy.Write("StaticData/PickableItemsCollection",
               R"({"type": "PickableItemsCollection", "DataList": [{"TypeID": "Coin"}]})");
    Assets(copy.Root());
    try {
        StaticData().ForPickable(PickableItemTypeID::Dynamite);
        FAIL();
    } catch (const hf::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "No data for Dynamite");
    }
}

TEST_F(StaticDataServiceTest, PerksKeepTheKindTheirFileDeclares) {
    // The links are typed as the base record, so only a dynamic_cast shows which kind the loader
    // created. The aura perk passes as both a weapon perk and its own kind; the damage perk is a
    // skills perk and no weapon perk.
    auto& data = StaticData();
    auto* frag = data.ForPerkChain(PerkChainTypeID::FragGrenade).FirstLevelPerk.Get();
    auto* aura = data.ForPerkChain(PerkChainTypeID::EnergeticAura).FirstLevelPerk.Get();
    auto* damage = data.ForPerkChain(PerkChainTypeID::Damage).FirstLevelPerk.Get();
    EXPECT_NE(dynamic_cast<const GrenadePerkStaticData*>(frag), nullptr);
    EXPECT_NE(dynamic_cast<const WeaponPerkStaticData*>(aura), nullptr);
    EXPECT_NE(dynamic_cast<const EnergeticAuraPerkStaticData*>(aura), nullptr);
    EXPECT_NE(dynamic_cast<const SkillsPerkStaticData*>(damage), nullptr);
    EXPECT_EQ(dynamic_cast<const WeaponPerkStaticData*>(damage), nullptr);
    // One record per file, whichever type it is asked for by.
    auto path = data.ForPerkChain(PerkChainTypeID::FragGrenade).FirstLevelPerk.Path();
    // Loading the same path by the derived type must give the same object, or pointer comparisons
    // between perks, as in the chain lookups, would break.
    EXPECT_EQ(_assets->Load<GrenadePerkStaticData>(path).get(), frag);
}

}  // namespace
}  // namespace hive::test
