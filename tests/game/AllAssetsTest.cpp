#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "game/GameContent.h"
#include "support/RuntimeFixture.h"

namespace hive {
namespace {

class AllAssets : public hf::test::RuntimeTest {};

// Every file under assets/ loads and passes its checks, so content is covered from the day it is added.
TEST_F(AllAssets, EveryFileLoadsAndPassesItsChecks) {
    hf::AssetStore store(Rt(), hf::test::SourceAssets());
    RegisterGameContent(store);
    auto problems = store.CheckAll();
    for (auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace hive
