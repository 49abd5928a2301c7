/*
 * Drives the perk service of a level through its offers and additions: which chains can be drawn,
 * which drop preset applies at a level-up, what is announced and how the slots fill. Each test
 * gets a built service from SetUp, replaces the presets in the level configuration where it needs
 * a certain draw, adds perks and reads the outcome from the service or its container. Offers are
 * random, so the tests check rules that hold for each single offer, use presets that leave one
 * outcome, or gather many offers into a set.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <set>

#include "game/data/StaticDataService.h"
#include "game/level/LevelTestSupport.h"

namespace hive::test {
namespace {

using Chain = PerkChainTypeID;

class LevelPerkServiceTest : public LevelPerkTest {
public:  // the case tables call back into the fixture
    void SetUp() override {
        LevelPerkTest::SetUp();
        Build();
    }
    // Writes into the configuration of the running level after the service was built; the tests
    // rely on the next offer being drawn from the new list.
    void SetDefaultPreset(std::vector<PerkDropData> datas) {
        _loop->level.PerkDropConfig.Default.Datas = datas;
    }
    // Adds the perks of a chain from level 1 upwards. Use it once per chain between resets: it
    // starts at level 1 each time, and AddPerk throws for a perk that was already collected.
    void Collect(Chain chain, int upToLevel) {
        for (int level = 1; level <= upToLevel; ++level) Perks().AddPerk(PerkOf(chain, level));
    }
    /// The perks of many offers, each as "<chain> <level>".
    std::set<std::string> Offered(int offers = 40) {
        // The set drops repeats, so the result tells what can be offered and not how often. Many
        // offers are taken to make it unlikely that a chain which can be drawn is missed.
        std::set<std::string> seen;
        for (int i = 0; i < offers; ++i)
            for (const PerkStaticData* perk : Perks().GetRandomPerksToChoose())
                seen.insert(fmt::format("{} {}", hf::EnumName(perk->ChainTypeID),
                                        StaticData().ForPerkChain(perk->ChainTypeID).GetLevel(perk)));
        return seen;
    }
};

TEST_F(LevelPerkServiceTest, AnOfferHoldsTheNextPerksOfDistinctChains) {
    // The default preset of the first level weighs every chain alike.
    for (int offer = 0; offer < 12; ++offer) {
        auto perks = Perks().GetRandomPerksToChoose();
        // An assertion that ends the test, because the index at the bottom of the loop needs three
        // perks.
        ASSERT_EQ(perks.size(), 3u) << offer;
        std::set<Chain> chains;
        for (const PerkStaticData* perk : perks) {
            chains.insert(perk->ChainTypeID);
            // The expected perk is worked out again from the static chain and the collected list,
            // so an offer that lags behind or skips a level is caught.
            EXPECT_EQ(perk, StaticData()
                                .ForPerkChain(perk->ChainTypeID)
                                .TryGetActual(Perks().Container().CollectedList()));
        }
        EXPECT_EQ(chains.size(), 3u);
        // Taking position 0, 1, 2 in turn changes the collected list after each offer, so later
        // rounds also meet chains that are partly collected.
        Perks().AddPerk(*perks[offer % 3]);
    }
}

TEST_F(LevelPerkServiceTest, OffersShrinkToTheUsableChains) {
    // The last field holds exactly what may turn up over many offers. Damage ends at level 5, so
    // collecting five levels removes the chain from the draw; with no other chain in the preset
    // the offer is empty and nothing is thrown.
    struct Case {
        const char* what;
        std::vector<PerkDropData> preset;
        std::function<void(LevelPerkServiceTest&)> collect;
        std::set<std::string> offered;
    } cases[] = {
        {"a chain of weight 0 is never drawn",
         {{Chain::Damage, 10}, {Chain::Bullets, 0}},
         [](auto&) {},
         {"Damage 1"}},
        {"a finished chain is never offered again",
         {{Chain::Damage, 10}, {Chain::Bullets, 10}},
         [](auto& t) { t.Collect(Chain::Damage, 5); },
         {"Bullets 1"}},
        {"with the weapon slots full only a slotted weapon chain goes on",
         {{Chain::SpaceshipLaserStrike, 10}, {Chain::Blades, 10}, {Chain::Magazine, 10}},
         [](auto& t) {
             // These five chains take up the weapon slots. SpaceshipLaserStrike then has no place
             // and drops out, Blades already has a slot and goes on to level 2, and Magazine needs
             // no weapon slot.
             for (Chain c :
                  {Chain::FragGrenade, Chain::AcidGrenade, Chain::EnergeticAura, Chain::Blades, Chain::Dron})
                 t.Collect(c, 1);
         },
         {"Blades 2", "Magazine 1"}},
        {"nothing left to offer", {{Chain::Damage, 10}}, [](auto& t) { t.Collect(Chain::Damage, 5); }, {}},
    };
    for (auto& c : cases) {
        // The cases share one fixture, so the perks that one case collected must be gone before
        // the next.
        ResetPerks();
        SetDefaultPreset(c.preset);
        c.collect(*this);
        EXPECT_EQ(Offered(), c.offered) << c.what;
    }
}

TEST_F(LevelPerkServiceTest, AnEmptyPresetOffersNothingAndAllZeroWeightsFail) {
    SetDefaultPreset({});
    EXPECT_TRUE(Perks().GetRandomPerksToChoose().empty());
    // This differs from the empty list above: the chains are there to be drawn, but their weights
    // sum to 0, so the draw has no range to pick from and throws. A zero weight beside a positive
    // one is harmless, as the table of the previous test shows.
    SetDefaultPreset({{Chain::Damage, 0}, {Chain::Bullets, 0}});
    EXPECT_EQ(MessageOf<hf::Error>([&] { Perks().GetRandomPerksToChoose(); }),
              "Cant find data; maxRange = 0; random = 0; current = 0;");
}

TEST_F(LevelPerkServiceTest, TheOverrideOfTheCurrentLevelUpWins) {
    auto& config = _loop->level.PerkDropConfig;
    config.Default = {0, {{Chain::Damage, 10}}};
    // Level-up 2 is listed twice on purpose: the first entry has to win, so Magazine must never be
    // offered. Level-ups 1, 3 and 5 have no entry and fall back to the default.
    config.Override = {{2, {{Chain::Bullets, 10}}}, {2, {{Chain::Magazine, 10}}}, {4, {{Chain::MaxHP, 10}}}};
    struct Case {
        int levelUps;
        Chain offered;
    } cases[] = {
        {1, Chain::Damage}, {2, Chain::Bullets}, {3, Chain::Damage}, {4, Chain::MaxHP}, {5, Chain::Damage}};
    for (auto& c : cases) {
        LevelUpTo(c.levelUps);
        auto perks = Perks().GetRandomPerksToChoose();
        ASSERT_EQ(perks.size(), 1u) << c.levelUps;
        EXPECT_EQ(perks[0]->ChainTypeID, c.offered) << c.levelUps;
        // Addresses are compared, so the service must hand out the list inside the configuration
        // itself; an equal copy would fail. Level-up 2 maps to entry 0 and level-up 4 to entry 2.
        EXPECT_EQ(&Perks().GetPerkDropPreset(), c.levelUps == 2   ? &config.Override[0].Datas
                                                : c.levelUps == 4 ? &config.Override[2].Datas
                                                                  : &config.Default.Datas);
    }
}

TEST_F(LevelPerkServiceTest, AddingAPerkAnnouncesItInOrder) {
    std::vector<std::string> events;
    Perks().PerkChainUnlocked.Connect([&](Chain c) { events.push_back("unlocked " + hf::EnumName(c)); });
    // The handler asks the service for the value instead of taking it from the event, which proves
    // that the new value is stored before it is announced.
    Perks().ParameterUpdated.Connect([&](PerkParameterTypeID id) {
        events.push_back(fmt::format("{} = {}", hf::EnumName(id), Perks().PerkProgressData().Get(id)));
    });
    Perks().Changed.Connect([&] { events.push_back("changed"); });
    // HasPerk is asked inside the handler, so the expected "true" means that the perk is already
    // recorded when PerkAdded is raised.
    Perks().PerkAdded.Connect([&](const PerkStaticData& perk) {
        events.push_back(fmt::format("added {} {}", perk.Description, Perks().HasPerk(perk)));
    });

    const PerkStaticData& first = PerkOf(Chain::Blades, 1);
    const PerkStaticData& second = PerkOf(Chain::Blades, 2);
    // Without parameter changes the expected list would hold no value lines, and their place in
    // the order would go untested.
    ASSERT_FALSE(first.UpdateConfigs.empty());
    Perks().AddPerk(first);
    std::vector<std::string> expected{"unlocked Blades"};
    // The plain value of each entry is expected because this is the first perk collected, with
    // nothing earlier to add to.
    for (auto& config : first.UpdateConfigs)
        expected.push_back(fmt::format("{} = {}", hf::EnumName(config.ParameterTypeID), config.Value));
    expected.insert(expected.end(), {"changed", fmt::format("added {} true", first.Description)});
    EXPECT_EQ(events, expected);

    events.clear();
    Perks().AddPerk(second);
    // With start position 0, rfind only tries the very beginning of the string, so npos means that
    // the first event is not an unlock. The second perk of a chain must not unlock it again.
    EXPECT_EQ(events.front().rfind("unlocked", 0), std::string::npos);
    EXPECT_EQ(Perks().UnlockedChains(), std::vector<Chain>{Chain::Blades});

    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { Perks().AddPerk(first); }),
              first.Description + " was collected early");
    EXPECT_EQ(Perks().Container().CollectedPerks().size(), 2u);
}

// Damage and MaxHP go to the skill slots, Blades and FragGrenade to the weapon slots. Each chain
// takes one slot when its first perk arrives, however many levels follow. The flat list keeps
// every perk in order: 2 + 1 + 1 + 3 = 7, with the Blades perk at index 2 behind the two Damage
// perks.
TEST_F(LevelPerkServiceTest, SlotsFillByKindInOrderOfTheFirstPerk) {
    Collect(Chain::Damage, 2);
    Collect(Chain::Blades, 1);
    Collect(Chain::MaxHP, 1);
    Collect(Chain::FragGrenade, 3);
    auto& container = Perks().Container();
    EXPECT_EQ(container.WeaponsSlots()[0], &StaticData().ForPerkChain(Chain::Blades));
    EXPECT_EQ(container.WeaponsSlots()[1], &StaticData().ForPerkChain(Chain::FragGrenade));
    EXPECT_EQ(container.WeaponsSlots()[2], nullptr);
    EXPECT_EQ(container.SkillsSlots()[0], &StaticData().ForPerkChain(Chain::Damage));
    EXPECT_EQ(container.SkillsSlots()[1], &StaticData().ForPerkChain(Chain::MaxHP));
    EXPECT_EQ(container.CollectedPerks().size(), 7u);
    EXPECT_EQ(container.CollectedPerks()[2], &PerkOf(Chain::Blades, 1));

    // Unused slots hold null, so a null chain has to read as level 0 for callers that pass a slot
    // straight on.
    EXPECT_EQ(Perks().GetCurrentPerkChainLevel(nullptr), 0);
    EXPECT_EQ(Perks().GetCurrentPerkChainLevel(container.WeaponsSlots()[0]), 1);
    EXPECT_EQ(Perks().GetCurrentPerkChainLevel(container.WeaponsSlots()[1]), 3);
    EXPECT_EQ(Perks().GetCurrentPerkChainLevel(container.SkillsSlots()[0]), 2);
}

TEST_F(LevelPerkServiceTest, AFullKindStillRecordsItsPerksWithoutASlot) {
    for (Chain c : {Chain::FragGrenade, Chain::AcidGrenade, Chain::EnergeticAura, Chain::Blades, Chain::Dron})
        Collect(c, 1);
    // CanAddPerk only advises: it says no to a sixth weapon chain, yet AddPerk still records the
    // perk. What is withheld is the slot.
    const PerkStaticData& laser = PerkOf(Chain::SpaceshipLaserStrike, 1);
    EXPECT_FALSE(Perks().CanAddPerk(laser));
    EXPECT_TRUE(Perks().CanAddPerk(PerkOf(Chain::Blades, 2)));
    EXPECT_TRUE(Perks().CanAddPerk(PerkOf(Chain::Damage, 1)));
    // Kept as a value from before the call, so that the comparison below would notice a change.
    auto slots = Perks().Container().WeaponsSlots();
    Perks().AddPerk(laser);
    EXPECT_EQ(Perks().Container().WeaponsSlots(), slots);
    EXPECT_TRUE(Perks().HasPerk(laser));
}

TEST_F(LevelPerkServiceTest, APerkOfNeitherKindIsRefusedByTheContainer) {
    // A container of its own, apart from the one inside the service, so that perks can be put to
    // it directly.
    CollectedPerksContainer container(Perks());
    PerkStaticData plain;
    EXPECT_EQ(MessageOf<hf::Error>([&] { container.CanAddPerk(&plain); }), "Something wrong");
    EXPECT_EQ(MessageOf<hf::Error>([&] { container.CanAddPerk(nullptr); }), "Something wrong");
    // The question throws for such a perk, but the addition ignores it without an error and
    // records nothing; null is treated in the same way.
    container.AddPerk(&plain);
    container.AddPerk(nullptr);
    EXPECT_TRUE(container.CollectedPerks().empty());
    EXPECT_FALSE(container.HasPerk(&plain));
}

TEST_F(LevelPerkServiceTest, EverythingCollectedStaysReadableForANewPlayer) {
    Collect(Chain::MaxHP, 2);
    Collect(Chain::Blades, 1);
    // A player made after a continue reads the same service and gets every perk at once.
    auto& calculator = Perks().ProgressCalculator();
    // The parameter must hold the sum over both levels, not just the value of the last perk.
    float bonus = 0;
    for (int level = 1; level <= 2; ++level)
        for (auto& config : PerkOf(Chain::MaxHP, level).UpdateConfigs) bonus += config.Value;
    EXPECT_FLOAT_EQ(Perks().PerkProgressData().Get(PerkParameterTypeID::AddMaxHealth), bonus);
    EXPECT_TRUE(calculator.BladesCalculator.IsUnlocked());
    EXPECT_EQ(Perks().Container().CollectedPerks().size(), 3u);
}

}  // namespace
}  // namespace hive::test
