/*
 * Checks the factory's pool of fly particles, the life of its interface root across a scene
 * change, and the choice of a weapon card by rarity. The pool and root tests call Build() first,
 * which makes the factory, the window service and the root the generators hang under. A particle
 * can be reused once it is inactive, so the tests step time or switch one off by hand before
 * asking for another. The card test reads the static data directly and needs no interface.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/ui/UiGameFixture.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/widgets/UiParticle.h"

namespace hive::test {
namespace {

class UIFactoryTest : public UiGameTest {
protected:
    // A flight of 0.1 s takes 6 frames, so the 12 frames of StepSeconds(0.2) see it land.
    UiParticleFlyPreset Quick() {
        UiParticleFlyPreset preset;
        preset.FlyTime = 0.1f;
        preset.TargetPosition = {500, 500, 0};
        return preset;
    }
};

TEST_F(UIFactoryTest, AnIdleParticleIsReusedAndABusyOneIsNot) {
    Build();
    hf::SceneObject& generator = Rt().CreateObject("Generator", &UiRootObject());
    generator.SetLocalPosition({40, 40, 0});
    UiParticle& first = _factory->CreateUiParticle(generator);
    first.StartParticle(Quick());
    UiParticle& second = _factory->CreateUiParticle(generator);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(_factory->Particles().Count(), 2u);
    second.StartParticle(Quick());
    StepSeconds(0.2);  // both land and switch themselves off
    EXPECT_FALSE(first.Object().ActiveSelf());
    // A different parent shows that reuse also moves the particle and puts it back at local zero.
    hf::SceneObject& other = Rt().CreateObject("Other", &UiRootObject());
    UiParticle& again = _factory->CreateUiParticle(other);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Object().Parent(), &other);
    EXPECT_EQ(again.Object().LocalPosition(), hf::Vec3(0));
    EXPECT_TRUE(again.Object().ActiveSelf());
    EXPECT_EQ(_factory->Particles().Count(), 2u);
}

TEST_F(UIFactoryTest, ADestroyedParticleLeavesThePool) {
    Build();
    hf::SceneObject& generator = Rt().CreateObject("Generator", &UiRootObject());
    UiParticle& first = _factory->CreateUiParticle(generator);
    first.StartParticle(Quick());
    UiParticle& second = _factory->CreateUiParticle(generator);
    second.StartParticle(Quick());
    // The destroy completes at the next step, so until then the factory must skip an object that
    // still exists.
    first.Object().Destroy();
    second.Object().SetActive(false);  // landed early
    // Destroyed but not yet removed: never handed out again.
    EXPECT_EQ(&_factory->CreateUiParticle(generator), &second);
    Step();
    EXPECT_EQ(_factory->Particles().Count(), 1u);
    // Forgetting the pool leaves the particles alone.
    _factory->ResetContainers();
    // `second` was handed out again above and is active; emptying the pool must not change that.
    EXPECT_EQ(_factory->Particles().Count(), 0u);
    EXPECT_TRUE(second.Object().ActiveSelf());
    EXPECT_NE(&_factory->CreateUiParticle(generator), &second);
}

TEST_F(UIFactoryTest, TheInterfaceRootIsGoneWithItsScene) {
    Build();
    ASSERT_NE(_factory->UiRoot(), nullptr);
    Rt().Scenes().LoadEmpty("Next");
    EXPECT_EQ(_factory->UiRoot(), nullptr);
    EXPECT_THROW(_windows->Open(WindowTypeId::SettingsWindow), hf::InvalidOperationError);
    // The same factory and window service carry on: a new root is enough for windows to open
    // again.
    _factory->CreateUiRoot();
    EXPECT_EQ(_windows->Open(WindowTypeId::SettingsWindow).Object().Parent(), &UiRootObject());
}

// Each rarity has its own card; a list without it falls back on its first card, and an empty list has none.
TEST_F(UIFactoryTest, AWeaponCardComesInTheLookOfItsRarity) {
    const UiPrefabsCollection& prefabs = StaticData().UiPrefabsCollection();
    auto rarityOf = [](const hf::TemplateRef<>& card) {
        return card.Object().GetComponent<WeaponCard>()->RareTypeID;
    };
    for (WeaponRareTypeID rarity :
         {WeaponRareTypeID::Standart, WeaponRareTypeID::Medium, WeaponRareTypeID::Legendary})
        EXPECT_EQ(rarityOf(WeaponCardByRareTypeID(prefabs, rarity)), rarity) << hf::EnumName(rarity);

    UiPrefabsCollection onlyLegendary;
    // Legendary stands first and Standart second, so asking for the absent Medium tells a fallback
    // on the first card from one on Standart.
    onlyLegendary.WeaponCardPrefabs = {WeaponCardByRareTypeID(prefabs, WeaponRareTypeID::Legendary),
                                       WeaponCardByRareTypeID(prefabs, WeaponRareTypeID::Standart)};
    EXPECT_EQ(rarityOf(WeaponCardByRareTypeID(onlyLegendary, WeaponRareTypeID::Medium)),
              WeaponRareTypeID::Legendary);
    EXPECT_THROW(WeaponCardByRareTypeID(UiPrefabsCollection{}, WeaponRareTypeID::Standart),
                 hf::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace hive::test
