#pragma once
// What the game's tests share: the real static data on a runtime, and a preference store in memory.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "game/data/StaticDataService.h"
#include "game/profile/IPreferenceStorage.h"
#include "support/RuntimeFixture.h"

namespace hive::test {

/// Keeps values in memory and counts the writes to the device.
class MemoryPreferenceStorage : public IPreferenceStorage {
public:
    std::string GetString(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? "" : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    void Save() override { ++saves; }

    std::map<std::string, std::string> values;
    int saves = 0;
};

/// A runtime with the game's data types registered on an asset store.
class GameDataTest : public hf::test::RuntimeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// A store on `root` (the source assets unless told otherwise) with the game's data types.
    hf::AssetStore& Assets(const std::filesystem::path& root = hf::test::SourceAssets());
    /// The static data service over the source assets, loaded.
    StaticDataService& StaticData();

    std::unique_ptr<hf::AssetStore> _assets;
    std::unique_ptr<StaticDataService> _staticData;
};

/// A copy of the source assets in a temporary folder, for tests that change one file.
class AssetCopy {
public:
    AssetCopy();
    const std::filesystem::path& Root() const { return _folder.Path(); }
    /// Writes `text` to "<resourcePath>.json".
    void Write(const std::string& resourcePath, const std::string& text) const;
    void Remove(const std::string& resourcePath) const;

private:
    hf::test::TempFolder _folder;
};

}  // namespace hive::test
