/*
 * Creates the asset store and static data on first use and keeps them for the rest of the test.
 * The service is built on the store and the store on the runtime, so they are released in the
 * reverse order.
 */
#include "GameTestSupport.h"

#include <fstream>

#include "game/GameContent.h"

namespace hive::test {

void GameDataTest::SetUp() {
    RuntimeTest::SetUp();
}

void GameDataTest::TearDown() {
    _staticData.reset();
    _assets.reset();
    RuntimeTest::TearDown();
}

hf::AssetStore& GameDataTest::Assets(const std::filesystem::path& root) {
    // Drops the service before its store is replaced; references from an earlier StaticData() call
    // are invalid afterwards.
    _staticData.reset();
    _assets = std::make_unique<hf::AssetStore>(Rt(), root);
    RegisterGameContent(*_assets);
    return *_assets;
}

StaticDataService& GameDataTest::StaticData() {
    if (!_staticData) {
        if (!_assets) Assets();
        _staticData = std::make_unique<StaticDataService>(*_assets);
        _staticData->LoadData();
    }
    return *_staticData;
}

AssetCopy::AssetCopy() {
    // All of it: static data names templates, sprites and clips in the other folders.
    std::filesystem::copy(hf::test::SourceAssets(), Root(), std::filesystem::copy_options::recursive);
}

void AssetCopy::Write(const std::string& resourcePath, const std::string& text) const {
    auto file = Root() / (resourcePath + ".json");
    // Opening a stream creates no folders, so a new path needs them first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void AssetCopy::Remove(const std::string& resourcePath) const {
    std::filesystem::remove(Root() / (resourcePath + ".json"));
}

}  // namespace hive::test
