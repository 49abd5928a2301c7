/*
 * Checks that preferences survive a reopen, a damaged file and a save that breaks off at a chosen
 * step. FaultyFiles stands between Preferences and the real file system, so a test first makes a
 * good save, then arms one step through failStep, saves again, and clears it to let the disk
 * recover. A second Preferences opened on the same folder shows what reached the disk, while the
 * first one shows what is held in memory.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/Ids.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A missing file reads as an empty string, so a
// caller that needs the file to exist has to check for that.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    // The temporary stream replaces the old contents and closes at the end of this statement, so
    // the text is in the file before the next Preferences reads it.
    std::ofstream(p, std::ios::binary) << text;
}

/// The real files, with one chosen step failing as a broken or full disk would make it.
class FaultyFiles : public PosixPreferenceFiles {
public:
    // Compared by exact name. Empty means that no step fails; a name set here keeps failing until
    // it is cleared.
    std::string failStep;    // "Create", "Write", "Sync", "Close", "Link", "Rename", "SyncFolder"
    std::string failTarget;  // for "Rename": the file name being replaced
    // Only its text gets out: Fails turns it into the message that LastError returns.
    int failErrno = EIO;

    int Create(const Path& p) override { return Fails("Create") ? -1 : PosixPreferenceFiles::Create(p); }
    bool Write(int h, std::string_view data) override {
        if (!Fails("Write")) return PosixPreferenceFiles::Write(h, data);
        // Half of the data really goes to the file, so a cut-off file is left behind for the save
        // to deal with, not just a false result.
        PosixPreferenceFiles::Write(h, data.substr(0, data.size() / 2));  // the disk filled up half way
        return false;
    }
    bool Sync(int h) override { return !Fails("Sync") && PosixPreferenceFiles::Sync(h); }
    bool Close(int h) override {
        // The real close runs even when a failure is to be reported; otherwise each injected
        // failure would leak an open handle.
        bool closed = PosixPreferenceFiles::Close(h);
        return !Fails("Close") && closed;
    }
    bool Link(const Path& from, const Path& to) override {
        return !Fails("Link") && PosixPreferenceFiles::Link(from, to);
    }
    bool Rename(const Path& from, const Path& to) override {
        // Renames onto other names still go through, which lets a test break the replacing of the
        // backup and of the main file separately.
        if (failStep == "Rename" && to.filename() == failTarget) return !Fails("Rename");
        return PosixPreferenceFiles::Rename(from, to);
    }
    bool SyncFolder(const Path& f) override {
        return !Fails("SyncFolder") && PosixPreferenceFiles::SyncFolder(f);
    }
    std::string LastError() const override {
        // An injected failure sets no errno, so its own text takes the place of the system's.
        return _error.empty() ? PosixPreferenceFiles::LastError() : _error;
    }

private:
    bool Fails(const char* step) {
        if (failStep != step) return false;
        _error = std::strerror(failErrno);
        return true;
    }
    std::string _error;
};

class PreferencesTest : public test::RuntimeTest {
protected:
    fs::path File() const { return DataFolder() / Preferences::FileName; }
    // The raw pointer is taken before the files are moved into Preferences. It lets a test arm
    // faults later and may be used only while the returned object lives.
    std::unique_ptr<Preferences> Open(FaultyFiles** faults = nullptr) {
        auto files = std::make_unique<FaultyFiles>();
        if (faults) *faults = files.get();
        return std::make_unique<Preferences>(DataFolder(), std::move(files));
    }
};

TEST_F(PreferencesTest, ValuesComeBackWithTheirKinds) {
    {
        // The inner scope destroys this object before the file is opened again, so the values
        // below can only come from the disk.
        auto p = Open();
        p->SetInt("OV_PLAYER_LAUNCH_COUNT1", 3);
        // The smallest 32-bit integer, written as a difference because 2147483648 does not fit an
        // int literal.
        p->SetInt("Negative", -2147483647 - 1);
        p->SetFloat("Volume", 0.1f);
        p->SetFloat("Whole", 2.0f);
        p->SetString("PlayerData", R"({"coins": 5, "name": "Zoë \"Z\""})");
        p->SetString("Gone", "x");
        p->DeleteKey("Gone");
        ASSERT_TRUE(p->Save());
    }
    auto p = Open();
    EXPECT_EQ(p->GetInt("OV_PLAYER_LAUNCH_COUNT1"), 3);
    EXPECT_EQ(p->GetInt("Negative"), -2147483647 - 1);
    // Exact equality on purpose: 0.1f has no exact decimal or binary form, so the saved text must
    // carry enough digits to give back the same float.
    EXPECT_EQ(p->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(p->GetFloat("Whole"), 2.0f);
    EXPECT_EQ(p->GetString("PlayerData"), R"({"coins": 5, "name": "Zoë \"Z\""})");
    EXPECT_FALSE(p->HasKey("Gone"));
    // A value of another kind reads as the default: 2.0 stays a float, 3 stays an integer.
    EXPECT_EQ(p->GetInt("Whole", -1), -1);
    EXPECT_EQ(p->GetFloat("OV_PLAYER_LAUNCH_COUNT1", -1), -1);
    EXPECT_EQ(p->GetString("Volume", "none"), "none");
    p->DeleteAll();
    ASSERT_TRUE(p->Save());
    EXPECT_FALSE(Open()->HasKey("PlayerData"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    {
        auto p = Open();
        p->SetInt("Level", 1);
        ASSERT_TRUE(p->Save());
        p->SetInt("Level", 2);
        ASSERT_TRUE(p->Save());  // the file of level 1 is now the last good copy
    }
    // In turn: empty, cut off, not an object, a value of an unsupported kind, and an integer
    // beyond 32 bits. One bad value condemns the whole file, even where Level itself could be
    // read.
    const std::string damaged[] = {"", "{\"Level\": 3", "[1, 2]", "{\"Level\": true}",
                                   "{\"Level\": 99999999999}",
                                   // beyond a float: it would read as infinity and save as null
                                   "{\"Level\": 3, \"Volume\": 1e39}"};
    int n = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(File(), text);
        // Set before Open, because the error is reported while the file is being loaded.
        ExpectError("is damaged");
        auto p = Open();
        EXPECT_EQ(p->GetInt("Level"), 1);
        // Each damaged file keeps its own name; none is overwritten.
        fs::path aside = File();
        // The counter goes on across the loop: the first text ends up in .damaged-1, the sixth in
        // .damaged-6.
        aside += ".damaged-" + std::to_string(++n);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), text);
        // The damaged file is moved, not copied. Until the next save only the backup holds the
        // values, and each round reads level 1 from it.
        EXPECT_FALSE(fs::exists(File()));
    }
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(fs::exists(fs::path(File()) += ".damaged-" + std::to_string(i)));
    // The next save writes the file again from the copy.
    auto p = Open();
    // Nothing was set since loading, yet this save must write: values that came from the backup
    // count as not yet saved.
    ASSERT_TRUE(p->Save());
    EXPECT_EQ(Open()->GetInt("Level"), 1);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldOrTheNewContentsNeverAMix) {
    struct StepCase {
        const char* step;
        const char* target;
        bool keepsOld;  // otherwise the file already holds the new contents
        bool saved;
    };
    const StepCase cases[] = {
        {"Create", "", true, false},
        {"Write", "", true, false},
        {"Sync", "", true, false},
        {"Close", "", true, false},
        {"Link", "", false, true},  // the last good copy is lost, the save is not
        {"Rename", "preferences.json.bak", false, true},
        {"Rename", "preferences.json", true, false},
        {"SyncFolder", "", false, false},  // in place, but not known to be on the disk: written again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.target);
        // Starts each case without a main file, backup or temporary file from the case before.
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        FaultyFiles* faults = nullptr;
        auto p = Open(&faults);
        // Old and new values differ in both letter and length (4000 against 5000), so a mixture of
        // the two would match neither.
        p->SetString("PlayerData", std::string(4000, 'o'));
        ASSERT_TRUE(p->Save());
        const std::string oldText = ReadFile(File());

        p->SetString("PlayerData", std::string(5000, 'n'));
        // Armed only after the first save, so a complete old file exists for the failing save to
        // endanger.
        faults->failStep = c.step;
        faults->failTarget = c.target;
        if (!c.saved) ExpectError("cannot save");
        EXPECT_EQ(p->Save(), c.saved);
        std::string now = ReadFile(File());
        // ReadFile gives an empty string for a missing file, so this also proves that at no
        // failing step the main file is gone.
        EXPECT_NE(now, "");
        if (c.keepsOld) {
            EXPECT_EQ(now, oldText);
        } else {
            EXPECT_EQ(Open()->GetString("PlayerData"), std::string(5000, 'n'));
        }
        EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp"));

        // The disk recovers: the next save writes the new contents, and the old ones are the last good copy.
        faults->failStep.clear();
        // No value is set again here: a failed save must keep the change pending for this one to
        // write it.
        EXPECT_TRUE(p->Save());
        EXPECT_EQ(Open()->GetString("PlayerData"), std::string(5000, 'n'));
        if (c.keepsOld) {
            // Failed attempts must not have spoiled the backup: it holds the 4000-letter contents,
            // not a partial or new text.
            EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.bak"), oldText);
        }
    }
}

TEST_F(PreferencesTest, AReadOnlyOrFullDiskIsLoggedOnceAndTheGameGoesOn) {
    struct DiskCase {
        const char* name;
        const char* step;
        int error;
    };
    const DiskCase cases[] = {{"read-only", "Create", EROFS}, {"full", "Write", ENOSPC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFiles* faults = nullptr;
        auto p = Open(&faults);
        p->SetInt("Coins", 10);
        ASSERT_TRUE(p->Save());
        faults->failStep = c.step;
        faults->failErrno = c.error;
        // One expected error stands for all five failing saves below.
        ExpectError(std::strerror(c.error));
        // Coins runs from 11 to 15 in memory while the file keeps the 10 of the good save.
        for (int frame = 0; frame < 5; ++frame) {
            p->SetInt("Coins", 11 + frame);
            EXPECT_FALSE(p->Save());
            Step();
        }
        EXPECT_EQ(p->GetInt("Coins"), 15);
        EXPECT_EQ(Open()->GetInt("Coins"), 10);
        faults->failStep.clear();
        EXPECT_TRUE(p->Save());
        EXPECT_EQ(Open()->GetInt("Coins"), 15);
    }
}

TEST_F(PreferencesTest, TheDeviceIdStaysTheSameForTheFolder) {
    Preferences first(DataFolder());
    std::string id = LoadOrCreateDeviceId(first);
    // Opened while the first object is still alive and with no Save in the test, so
    // LoadOrCreateDeviceId must itself have brought the id to the disk.
    Preferences second(DataFolder());
    EXPECT_EQ(LoadOrCreateDeviceId(second), id);
    test::TempFolder other;
    Preferences elsewhere(other.Path());
    EXPECT_NE(LoadOrCreateDeviceId(elsewhere), id);
}

}  // namespace
}  // namespace hf
