/*
 * Checks how level selection, progress and saving work together, then how ids are made from the
 * clock. The level tests share one profile through the progress service, and the in-memory
 * preferences count the saves, which shows whether a raise was written. The id test needs none of
 * that fixture: it sets the time by hand to compare exact bit fields, then repeats the order check
 * on the real clock.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/RandomService.h"
#include "game/profile/SaveLoadService.h"

namespace hive::test {
namespace {

class LevelManagerServiceTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _levels = std::make_unique<LevelManagerService>(StaticData(), _progress, *_saveLoad);
    }
    // Changes the profile in memory only, so the save count stays as it was.
    void SetProgress(int progress) { _progress.GetPlayerData()->LevelsProgressData.LevelProgress = progress; }

    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    // Declared after the storage and progress it is built with, so it is destroyed before them;
    // the level manager, last, goes first.
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<LevelManagerService> _levels;
};

TEST_F(LevelManagerServiceTest, SelectionWrapsAndKnowsItsIndex) {
    EXPECT_EQ(_levels->CurrentLevelStaticData(), nullptr);
    EXPECT_EQ(_levels->CurrentLevelIndex(), -1);
    int count = _levels->LevelsCount();
    // With n levels, n + 2 wraps to 2, so the list needs at least three.
    _levels->SelectLevel(count + 2);
    EXPECT_EQ(_levels->CurrentLevelIndex(), 2);
    EXPECT_EQ(_levels->CurrentLevelStaticData(), &StaticData().ForLevel(2));
}

TEST_F(LevelManagerServiceTest, ALevelOutsideTheListHasNoIndexAndRaisesNoProgress) {
    // Selection is compared by address below, so this object has to live as long as it is
    // selected.
    LevelStaticData arena;
    arena.SceneName = "Arena";
    SetProgress(0);
    _levels->SelectLevelData(arena);
    EXPECT_EQ(_levels->CurrentLevelStaticData(), &arena);
    EXPECT_EQ(_levels->CurrentLevelIndex(), -1);
    EXPECT_FALSE(_levels->CanAddProgress());
    _levels->SelectLevel(1);
    EXPECT_EQ(_levels->CurrentLevelIndex(), 1);
}

TEST_F(LevelManagerServiceTest, WinningTheFurthestLevelRaisesTheProgress) {
    struct Case {
        int progress, played;
        bool raises;
    } cases[] = {{2, 2, true}, {2, 1, false}, {0, 0, true}};
    for (auto& c : cases) {
        SetProgress(c.progress);
        _levels->SelectLevel(c.played);
        int saves = _preferences.saves;
        EXPECT_EQ(_levels->CanAddProgress(), c.raises);
        // Called even when no progress is due, to show that it checks for itself: {2, 1} stays at
        // 2 and saves nothing, while {2, 2} goes to 3 with one save.
        _levels->AddProgress();
        EXPECT_EQ(_levels->LevelProgress(), c.progress + (c.raises ? 1 : 0));
        EXPECT_EQ(_preferences.saves, saves + (c.raises ? 1 : 0));
    }
    // Never past the last level, whatever was played.
    int last = _levels->LevelsCount() - 1;
    SetProgress(last);
    for (int played = 0; played <= last; ++played) {
        _levels->SelectLevel(played);
        EXPECT_FALSE(_levels->CanAddProgress()) << played;
    }
    // The last save came from the case {0, 0}, which stored 1; setting the progress to the last
    // level never reached the storage.
    EXPECT_EQ(_saveLoad->Load()->LevelsProgressData.LevelProgress, 1);
}

/// A clock that the test sets.
class FixedClockRandomService : public RandomService {
public:
    int64_t now = RandomService::Epoch + 5000;

protected:
    int64_t NowMilliseconds() const override { return now; }
};

TEST(RandomService, IdsAreTimeOrderedWithASequenceWithinTheMillisecond) {
    FixedClockRandomService ids;
    int64_t a = ids.GenerateId();
    int64_t b = ids.GenerateId();
    // An id holds the milliseconds since Epoch above bit 22, ten bits of generator number from bit
    // 12, and a twelve-bit sequence at the bottom.
    EXPECT_EQ(a >> 22, 5000);
    EXPECT_EQ((a >> 12) & 1023, 0);  // generator number 0
    EXPECT_EQ(a & 4095, 0);
    EXPECT_EQ(b, a + 1);
    ids.now -= 10;  // a clock that steps back repeats no id
    EXPECT_GT(ids.GenerateId(), b);
    // From 4990 to 5010, past the latest time used, so the sequence starts again at 0.
    ids.now += 20;
    int64_t c = ids.GenerateId();
    EXPECT_EQ(c >> 22, 5010);
    EXPECT_EQ(c & 4095, 0);

    RandomService real;
    int64_t first = real.GenerateId();
    // One millisecond has room for 4096 sequence numbers, so a fast loop may use them up; the ids
    // must still grow.
    for (int i = 0; i < 10000; ++i) {
        int64_t next = real.GenerateId();
        ASSERT_GT(next, first);
        first = next;
    }
    EXPECT_GT(first, 0);
}

}  // namespace
}  // namespace hive::test
