#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/PickableItemsCollection.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/pickables/PickableItem.h"

namespace hive::test {
namespace {

class ObjectivesTest : public LevelPlayTest {};

TEST_F(ObjectivesTest, APickablePlacedInTheSceneTakesItsDataByTypeAndIsRegistered) {
    hf::SceneObject& card = Make("Prefabs/Scenario/Card", {4, 0, 4});
    Step();
    auto* item = card.GetComponent<PickableItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PickableItemTypeID(), PickableItemTypeID::Card);
    EXPECT_EQ(item->Amount(), 1);
    EXPECT_TRUE(_pickables.HasItemOnScene(PickableItemTypeID::Card));
}

}  // namespace
}  // namespace hive::test
