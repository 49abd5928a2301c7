/*
 * Drops, throws and collects pickable items around a hero at the origin, stepping the runtime by
 * hand and checking what has changed after a known number of frames. The fixture gives the hero
 * health and a magnet, and the tests place items against the magnet's radius to decide whether it
 * can act on them. Outcomes are read from shared state: the bag, the level's wallet and
 * experience, the list of live pickables and the sound and haptics counters. Items can be
 * destroyed during a step, so tests that outlive one hold it through an hf::Ref, which turns false
 * once the item is gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/pickables/PickableItemThrow.h"
#include "game/level/pickables/PickableThrower.h"

namespace hive::test {
namespace {

constexpr double Frame = 0.02;  // one physics step a frame

/// A character at the origin carrying the player's magnet.
class PickablesTest : public LevelPlayTest {
protected:
    // The order matters: the character gets its health reference through its described fields
    // before Init runs, and the magnet is handed a character that is already set up. The field's
    // value is cast without a check, so the type named in the cast must stay the type of the
    // "Health" field.
    void SetUp() override {
        LevelPlayTest::SetUp();
        auto& hero = Rt().CreateObject("Hero");
        auto& health = hero.AddComponent<Health>();
        _character = &hero.AddComponent<Character>();
        hf::Fields fields;
        _character->Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &health;
        _character->Init();
        auto& magnet = Make("Prefabs/PlayerCollector");
        magnet.SetParent(&hero, false);
        _collector = magnet.GetComponent<PickableCollector>();
        _collector->Init(*_character);
        // The distances in the tests lean on this radius: items at 1.5, 2 or 2.2 lie inside the
        // sphere, while 6 or 20 is out of the magnet's reach. Changing it means going through
        // those positions again.
        _collector->SetRadius(2.5f);
    }
    PickableItem& Drop(PickableItemTypeID type, hf::Vec3 at) { return _factory->CreatePickable(type, at); }
    hf::SceneObject& Wall(hf::Vec3 at, hf::Vec3 size) {
        auto& wall = Rt().CreateObject("Wall");
        wall.SetLayer(hf::layer::Walls);
        wall.SetPosition(at);
        wall.AddComponent<hf::BoxCollider>().SetSize(size);
        return wall;
    }
    // An empty reference counts as not flying, so an item that has been collected drops out of the
    // count instead of being dereferenced. It is static so that std::count_if can take it as a
    // plain predicate.
    static bool Flying(const hf::Ref<PickableItem>& item) {
        return item && item->Status() == PickableItemStatus::OnMagnet;
    }

    // Borrowed from components on scene objects that SetUp creates; nothing here frees them.
    Character* _character = nullptr;
    PickableCollector* _collector = nullptr;
};

TEST_F(PickablesTest, TheMagnetStartsOneFlightAFrameAndCollectsEachKindOnArrival) {
    const std::array<PickableItemTypeID, 5> types = {
        PickableItemTypeID::Coin, PickableItemTypeID::Card, PickableItemTypeID::ExpSmall,
        PickableItemTypeID::ExpMedium, PickableItemTypeID::ExpSmall};
    std::vector<hf::Ref<PickableItem>> items;
    int collected = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        float angle = static_cast<float>(i) * 1.25f;
        // Steps of 1.25 radians spread the five items round a circle of radius 2, about 2.3 apart,
        // so all lie inside the magnet's sphere at equal distance and in different directions.
        auto& item = Drop(types[i], {2 * std::cos(angle), 0, 2 * std::sin(angle)});
        item.Collected.Connect([&] { ++collected; });
        items.emplace_back(item);
    }
    // A coin worth five still pays one coin.
    items[0]->Init(StaticData().ForPickable(PickableItemTypeID::Coin), 5);

    // The frame's physics step sees all five enter, and its frame hook starts the first flight.
    for (int started = 1; started <= 5; ++started) {
        // The exact count also needs the first item to be still in the air on the fifth frame, 0.1
        // seconds in; a much faster flight would make the count fall short.
        Step(1, Frame);
        EXPECT_EQ(std::count_if(items.begin(), items.end(), Flying), started) << "after frame " << started;
    }
    Step(30, Frame);
    EXPECT_EQ(collected, 5);
    for (auto& item : items) EXPECT_FALSE(item) << "a collected item is destroyed";
    EXPECT_TRUE(_pickables.Pickables().empty());
    EXPECT_EQ(_level->LevelWallet().Coins.Amount, 1);
    EXPECT_EQ(_collector->PickableBag().Count(PickableItemTypeID::Card), 1);
    EXPECT_FALSE(_collector->PickableBag().Any(PickableItemTypeID::Coin)) << "coins are not kept in the bag";
    // The summands follow the experience items in the order of the types array: small 1, medium 5,
    // small 1, which makes 7. The coin and the card add nothing.
    EXPECT_EQ(_level->ExperienceController().CurrentExperienceAmount(), 1 + 5 + 1);
    EXPECT_EQ(_haptics.light, 5);
    EXPECT_FALSE(_haptics.lastIosOnly);
}

TEST_F(PickablesTest, WallsHoldItemsBackButOtherItemsDoNot) {
    // Created first, so the far item comes first in the radius set; the nearer item stands in its line.
    hf::Ref<PickableItem> far = Drop(PickableItemTypeID::ExpSmall, {0, 0, 2.2f});
    // Both items lie on the same line from the hero, at 1.2 and 2.2. If items blocked the line
    // test, the far one could not start before the near one.
    hf::Ref<PickableItem> near = Drop(PickableItemTypeID::ExpSmall, {0, 0, 1.2f});
    hf::Ref<PickableItem> walled = Drop(PickableItemTypeID::ExpSmall, {2.2f, 0, 0});
    // Taken about its position, the box covers x from 1.2 to 1.4 and so cuts the line to the item
    // at x 2.2, while the two items along z stay clear of it.
    auto& wall = Wall({1.3f, 1, 0}, {0.2f, 2, 2});
    Step(1, Frame);
    EXPECT_TRUE(Flying(far)) << "an item hidden only by another item flies";
    EXPECT_FALSE(Flying(near));
    Step(40, Frame);
    EXPECT_FALSE(far);
    EXPECT_FALSE(near);
    ASSERT_TRUE(walled);
    EXPECT_EQ(walled->Status(), PickableItemStatus::Free);
    EXPECT_EQ(_collector->ItemsInRadius().size(), 1u) << "the walled item waits in the radius set";
    wall.Destroy();
    // The item has not moved since it was held back, so it flies from its place in the radius set,
    // without having to enter the sphere again.
    Step(2, Frame);
    EXPECT_TRUE(Flying(walled));
}

TEST_F(PickablesTest, ATouchedItemFliesAtOnceWithoutTheLineTest) {
    // The wall stands at x 0.4 to 0.5, between the hero and the coin at 0.9. The same arrangement
    // holds back the item at 2.2 in the wall test, so closeness alone makes the difference here.
    Wall({0.45f, 1, 0}, {0.1f, 2, 2});
    hf::Ref<PickableItem> item = Drop(PickableItemTypeID::Coin, {0.9f, 0, 0});
    Step(1, Frame);
    EXPECT_TRUE(Flying(item));
    EXPECT_TRUE(_collector->ItemsInRadius().empty());
}

TEST_F(PickablesTest, DynamiteStaysOnTheGroundWhileNoTaskWaitsForIt) {
    hf::Ref<PickableItem> dynamite = Drop(PickableItemTypeID::Dynamite, {1.5f, 0, 0});
    Step(30, Frame);
    ASSERT_TRUE(dynamite);
    EXPECT_EQ(dynamite->Status(), PickableItemStatus::Free);
    // The dynamite is in the set although it may not fly, so the refusal comes when a flight would
    // start and not when the item enters the sphere.
    EXPECT_EQ(_collector->ItemsInRadius().size(), 1u);
    // Leaving the sphere takes it out of the radius set.
    dynamite->Object().SetPosition({6, 0, 0});
    Step(2, Frame);
    EXPECT_TRUE(_collector->ItemsInRadius().empty());
}

TEST_F(PickablesTest, NothingIsDrawnInForADeadCharacter) {
    // Killed before the drop, so the item meets a dead character from its first step. Unlike the
    // waiting dynamite, it does not even enter the radius set.
    _character->DeathControl().Kill();
    hf::Ref<PickableItem> item = Drop(PickableItemTypeID::ExpSmall, {1.5f, 0, 0});
    Step(10, Frame);
    EXPECT_EQ(item->Status(), PickableItemStatus::Free);
    EXPECT_TRUE(_collector->ItemsInRadius().empty());
}

TEST_F(PickablesTest, AThrownItemArcsToItsTargetAndIsPickableOnlyAfterItsEnd) {
    // Far from the magnet, so that only the arc moves it.
    PickableItem& coin = Drop(PickableItemTypeID::Coin, {20, 0, 0});
    hf::Ref<PickableItem> item = coin;
    auto* collider = coin.Object().GetComponent<hf::Collider>();
    const hf::Vec3 target(24, 0, 0);
    coin.ThrowItem(target);
    // Were this throw obeyed, the coin would head for a point more than 6 away from the target,
    // and the arrival check below would never record a frame.
    coin.ThrowItem({30, 0, 5});  // ignored: the first arc is running
    float highest = 0;
    int arrivedAt = -1;
    // Runs until the collider comes back on, or for 60 frames of 0.05 seconds, 3 seconds in all.
    // It relies on the throw having switched the collider off at once: otherwise the body never
    // runs and arrivedAt stays -1.
    for (int frame = 0; frame < 60 && !collider->Enabled(); ++frame) {
        EXPECT_FALSE(coin.CanBePicked());
        Step(1, 0.05);
        highest = std::max(highest, coin.Object().Position().y);
        // Keeps the first frame at the target and no later one. If that is frame 9, the collider
        // must come on in frame 10.
        if (arrivedAt < 0 && glm::distance(coin.Object().Position(), target) < 1e-4f) arrivedAt = frame;
        if (collider->Enabled()) {
            EXPECT_EQ(frame, arrivedAt + 1) << "the end comes one frame after arrival";
        }
    }
    ASSERT_GE(arrivedAt, 0) << "the coin never reached its target";
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(coin.CanBePicked());
    EXPECT_GT(highest, 1.f) << "the arc rises on its way";
    EXPECT_NEAR(glm::distance(coin.Object().LocalScale(), hf::Vec3(1)), 0, 1e-4f);
    EXPECT_EQ(_sounds.coins, 1) << "the coin rings once, when it lands";
    EXPECT_TRUE(item);
}

TEST_F(PickablesTest, ALootDropFliesFromTheFactoryToItsLandingPoint) {
    const ThrowConfig landing({-24, 0, 3});
    PickableItem& drop =
        _factory->CreatePickable(PickableItemTypeID::ExpBig, {-20, 1, 0}, _area.objects->Object(), &landing);
    EXPECT_EQ(drop.Amount(), 1);
    EXPECT_EQ(drop.PickableItemTypeID(), PickableItemTypeID::ExpBig);
    // The drop is listed among the pickables while still in the air, before it can be picked.
    ASSERT_EQ(_pickables.Pickables().size(), 1u);
    EXPECT_FALSE(drop.CanBePicked());
    Step(40, Frame);
    EXPECT_TRUE(drop.CanBePicked());
    EXPECT_NEAR(glm::distance(drop.Object().Position(), landing.TargetPosition), 0, 1e-4f);
}

TEST_F(PickablesTest, TheBagCountsCollectsAndRemoves) {
    PickableBag& bag = _collector->PickableBag();
    int collects = 0, removes = 0;
    bag.OnCollect.Connect([&] { ++collects; });
    bag.OnRemove.Connect([&] { ++removes; });
    EXPECT_FALSE(bag.HasItem(PickableItemTypeID::Dynamite));
    // Asking for the count of a kind the bag lacks throws, while HasItem and Any answer false, so
    // callers must ask one of those first.
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { bag.Count(PickableItemTypeID::Dynamite); }),
              "Dont have Dynamite");
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { bag.Remove(PickableItemTypeID::Card, 1); }),
              "Dont have Card");
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    bag.Collect(PickableItemTypeID::Card, 2);
    bag.Collect(PickableItemTypeID::Card, 1);
    EXPECT_EQ(bag.Count(PickableItemTypeID::Card), 3);
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { bag.Remove(PickableItemTypeID::Card, 4); }),
              "Cant remove 4 of Card; Have count: 3");
    // A refused removal takes nothing: the bag holds 2 + 1 = 3 cards before and after the attempt
    // to remove 4.
    EXPECT_EQ(bag.Count(PickableItemTypeID::Card), 3);
    bag.Remove(PickableItemTypeID::Card, 2);
    EXPECT_EQ(bag.Count(PickableItemTypeID::Card), 1);
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    EXPECT_FALSE(bag.HasItem(PickableItemTypeID::Dynamite));
    EXPECT_FALSE(bag.Any(PickableItemTypeID::Dynamite)) << "an emptied entry goes away";
    // The signals count successful calls, not units: three collects brought 4 items, and two
    // removals took 3. The two removals that threw sent no signal.
    EXPECT_EQ(collects, 3);
    EXPECT_EQ(removes, 2);
}

TEST_F(PickablesTest, TheThrowerTakesFromTheBagAtOnceAndEndsWithTheItemGone) {
    PickableBag& bag = _collector->PickableBag();
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    PickableThrower thrower(_character->Object(), *_factory, StaticData(), bag, _sounds);
    ASSERT_TRUE(thrower.CanThrow(PickableItemTypeID::Dynamite));
    int removed = 0;
    _pickables.OnPickableRemoved().Connect([&](PickableItem&) { ++removed; });
    bool done = false;
    // The flag is needed because the check inside this callback would pass unnoticed if the
    // callback never ran.
    thrower.ThrowItem(PickableItemTypeID::Dynamite, {6, 0, 6}, [&] {
        EXPECT_EQ(removed, 1) << "the item is gone before the thrower's end runs";
        done = true;
    });
    // The one dynamite left the bag when the throw began, so a second throw is refused while the
    // first is still in the air.
    EXPECT_FALSE(thrower.CanThrow(PickableItemTypeID::Dynamite));
    EXPECT_EQ(_sounds.throws, 1);
    ASSERT_EQ(_pickables.Pickables().size(), 1u);
    hf::Ref<PickableItem> thrown = _pickables.Pickables().front();
    EXPECT_FLOAT_EQ(thrown->Object().Position().y, 1.f) << "thrown from above the player";
    Step(60, Frame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(thrown);
}

}  // namespace
}  // namespace hive::test
