// Damaged input of every kind that the game reads from outside its code: the saved profile and the
// preference file it lives in, and the content files. Each is read from thousands of damaged copies of
// real samples; reading one may refuse it, and must never crash, hang or throw what its callers do not
// catch. `HF_FUZZ_SECONDS=300` makes each a long hunt; the sanitised build finds what a plain one misses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameTestSupport.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/platform/Preferences.h"
#include "game/GameContent.h"
#include "game/profile/PlayerDataJson.h"
#include "support/Mutator.h"

namespace hive {
namespace {

namespace fs = std::filesystem;
using hf::test::FuzzDeadline;
using hf::test::Mutator;

const std::vector<std::string> JsonTokens = {
    "{",   "}",       "[",           "]",           "\"",
    ":",   ",",       "null",        "true",        "-1",
    "0.5", "1e308",   "\"\\u0000\"", "\"\\ud800\"", "//",
    "/*",  "*/",      "\\",          "\xff",        "\xc3",
    "\n",  "{\"a\":", "[[[[[[[[",    "]]]]]]]]",    "9223372036854775808",
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Fuzz : public test::GameDataTest {};

TEST_F(Fuzz, TheProfileReaderTakesAnyText) {
    hf::test::QuietConsole quiet;
    const GameDefaults& defaults = StaticData().Balance().GameDefaults;
    auto hasRecord = [this](WeaponTypeID type) { return StaticData().WeaponsStaticData().Contains(type); };
    PlayerData rich(defaults);
    rich.PlayerWallet.Coins.Amount = 1250;
    rich.LevelsProgressData.LevelProgress = 4;
    rich.WeaponsProgress.UnlockedWeapons.push_back(WeaponData{rich.WeaponsProgress.EquippedWeapon, 2, 300});
    rich.SkillsProgress.CollectedSkills = {1, 4};
    rich.TutorialData.ShowedTutorials.push_back(static_cast<TutorialTypeID>(1));
    Mutator mutator({PlayerDataToJson(PlayerData(defaults)), PlayerDataToJson(rich)}, JsonTokens);
    auto deadline = FuzzDeadline(2);
    int runs = 0;
    for (; std::chrono::steady_clock::now() < deadline; ++runs) {
        std::string text = mutator.Next();
        std::optional<PlayerData> read = PlayerDataFromJson(text, defaults, hasRecord);
        if (!read) continue;
        // What was read is a profile the game can start with, and writing it back reads the same.
        std::string written = PlayerDataToJson(*read);
        auto again = PlayerDataFromJson(written, defaults, hasRecord);
        ASSERT_TRUE(again) << text;
        ASSERT_EQ(PlayerDataToJson(*again), written) << text;
        ASSERT_GE(read->LevelsProgressData.LevelProgress, 0) << text;
        mutator.Keep(std::move(text));
    }
    EXPECT_GT(runs, 100);
}

TEST_F(Fuzz, ThePreferenceFileTakesAnyText) {
    hf::test::QuietConsole quiet;
    hf::test::TempFolder folder;
    fs::path file = folder.Path() / hf::Preferences::FileName;
    {
        hf::Preferences prefs(folder.Path());
        prefs.SetInt("Sessions", 3);
        prefs.SetFloat("Volume", 0.5f);
        prefs.SetString("PlayerData", PlayerDataToJson(PlayerData(StaticData().Balance().GameDefaults)));
        ASSERT_TRUE(prefs.Save());
    }
    Mutator mutator({Slurp(file)}, JsonTokens);
    auto deadline = FuzzDeadline(2);
    int runs = 0;
    for (; std::chrono::steady_clock::now() < deadline; ++runs) {
        for (auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        std::string text = mutator.Next();
        std::ofstream(file, std::ios::binary) << text;
        // A damaged file is logged and set aside; what loads can be saved and read back the same.
        hf::Preferences prefs(folder.Path());
        prefs.SetInt("Touched", runs);
        ASSERT_TRUE(prefs.Save()) << text;
        hf::Preferences again(folder.Path());
        ASSERT_EQ(again.GetInt("Touched", -1), runs) << text;
        ASSERT_EQ(again.GetString("PlayerData"), prefs.GetString("PlayerData")) << text;
        _errors->TakeUnexpected();
    }
    EXPECT_GT(runs, 50);
}

TEST_F(Fuzz, TheContentLoaderTakesAnyFile) {
    hf::test::QuietConsole quiet;
    // Samples of content: a window, a piece of the level's display and a shared widget.
    const std::vector<std::string> paths = {"UI/Windows/PauseWindow", "Hud/Tasks/TaskMiniViewer",
                                            "UI/Shared/Button"};
    test::AssetCopy copy;
    std::vector<std::string> samples;
    for (const auto& path : paths) samples.push_back(Slurp(copy.Root() / (path + ".json")));
    Mutator mutator(samples, JsonTokens);
    auto deadline = FuzzDeadline(3);
    int runs = 0, refused = 0;
    for (; std::chrono::steady_clock::now() < deadline; ++runs) {
        const std::string& path = paths[static_cast<size_t>(runs) % paths.size()];
        std::string original = Slurp(copy.Root() / (path + ".json"));
        std::string text = mutator.Next();
        copy.Write(path, text);
        hf::AssetStore store(Rt(), copy.Root());
        RegisterGameContent(store);
        try {
            store.LoadTemplate(path);
        } catch (const hf::Error&) {
            // Refused with its file and key: what a broken file must do.
            ++refused;
        }
        copy.Write(path, original);
        _errors->TakeUnexpected();
    }
    EXPECT_GT(runs, 20);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace hive
