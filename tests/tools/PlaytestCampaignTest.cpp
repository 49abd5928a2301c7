/*
 * Feeds made-up attempt reports into a CampaignTally and checks when it ends the campaign, with
 * which result, and what its JSON line then says. Each tally is built with a number of levels and
 * takes its attempts in order through Add, whose false return marks the attempt that ended the
 * campaign. The JSON is parsed back, so the checks rest on keys and values and not on the text's
 * layout. The last test does the same for the line of a single report.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "Campaign.h"

namespace playtest {
namespace {

// Coins, gems and weapon level all follow from the level, so a check can tell which attempt a
// value came from: level 3 gives 30 coins, 3 gems and weapon level 3.
PlayReport Attempt(int level, Outcome outcome, int continues = 0) {
    PlayReport r;
    r.mode = "campaign";
    r.level = level;
    r.outcome = outcome;
    r.continues = continues;
    r.time = 100;
    r.coins = 10 * level;
    r.gems = level;
    r.weapon = "Ak47";
    r.weaponLevel = level;
    if (outcome == Outcome::Stalled) r.reason = "no kills, task progress or experience for 120 s of play";
    return r;
}

TEST(CampaignTallyTest, EndsOnTheLastVictoryAStallOrTooManyDefeatsOfOneLevel) {
    using O = Outcome;
    struct Case {
        const char* what;
        std::vector<PlayReport> attempts;
        O result;
        /// The attempt (counted from 1) that ends the campaign.
        size_t endsAt;
        // Empty also stands for a line without the key, since the check reads it with "" as the
        // default.
        const char* reason;
    };
    std::vector<PlayReport> fourDefeatsThenWins{Attempt(1, O::Won),  Attempt(2, O::Lost), Attempt(2, O::Lost),
                                                Attempt(2, O::Lost), Attempt(2, O::Lost), Attempt(2, O::Won),
                                                Attempt(3, O::Won)};
    // Five defeats in all, but four on level 1 and one on level 2: a count across levels would end
    // this at attempt 6 instead of 8.
    std::vector<PlayReport> defeatsSpread{Attempt(1, O::Lost), Attempt(1, O::Lost), Attempt(1, O::Lost),
                                          Attempt(1, O::Lost), Attempt(1, O::Won),  Attempt(2, O::Lost),
                                          Attempt(2, O::Won),  Attempt(3, O::Won)};
    // The win after the fifth defeat must never be added; the campaign ends at attempt 6.
    std::vector<PlayReport> fiveDefeats{Attempt(1, O::Won),  Attempt(2, O::Lost), Attempt(2, O::Lost),
                                        Attempt(2, O::Lost), Attempt(2, O::Lost), Attempt(2, O::Lost),
                                        Attempt(2, O::Won)};
    const Case cases[] = {
        {"every level won", {Attempt(1, O::Won), Attempt(2, O::Won, 1), Attempt(3, O::Won)}, O::Won, 3, ""},
        {"four defeats of one level are borne", fourDefeatsThenWins, O::Won, 7, ""},
        {"defeats count per level", defeatsSpread, O::Won, 8, ""},
        {"the fifth defeat of a level ends it", fiveDefeats, O::Lost, 6, "level 2 lost 5 times"},
        {"a stall ends it at once",
         {Attempt(1, O::Won), Attempt(2, O::Stalled), Attempt(2, O::Won)},
         O::Stalled,
         2,
         "level 2: no kills, task progress or experience for 120 s of play"},
    };
    for (const Case& c : cases) {
        CampaignTally tally(3);
        size_t ended = 0;
        // Stops at the first false from Add. If none comes, ended stays 0, which matches no case.
        for (size_t i = 0; i < c.attempts.size() && !ended; ++i)
            if (!tally.Add(c.attempts[i])) ended = i + 1;
        EXPECT_EQ(ended, c.endsAt) << c.what;
        EXPECT_TRUE(tally.Over()) << c.what;
        EXPECT_EQ(tally.Result(), c.result) << c.what;
        auto line = nlohmann::json::parse(tally.ToJsonLine(4));
        EXPECT_EQ(line["outcome"], OutcomeName(c.result)) << c.what;
        EXPECT_EQ(line["attempts"], c.endsAt) << c.what;
        EXPECT_EQ(line.value("reason", ""), c.reason) << c.what;
    }
}

TEST(CampaignTallyTest, SumsTheAttemptsAndKeepsTheLastWalletAndWeapon) {
    CampaignTally tally(2);
    tally.Add(Attempt(1, Outcome::Lost, 3));
    tally.Add(Attempt(1, Outcome::Won, 1));
    tally.Add(Attempt(2, Outcome::Won));
    auto line = nlohmann::json::parse(tally.ToJsonLine(9));
    EXPECT_EQ(line["seed"], 9);
    EXPECT_EQ(line["levelsWon"], 2);
    // Level 1 was won with a continue, so only level 2 counts here, while the sum below is 3 + 1 +
    // 0 and includes the lost attempt's continues.
    EXPECT_EQ(line["wonWithoutContinue"], 1);
    EXPECT_EQ(line["continues"], 4);
    EXPECT_EQ(line["time"], 300.0);
    // The last attempt's wallet, 10 * 2; a sum over the attempts would give 40.
    EXPECT_EQ(line["coins"], 20);
    EXPECT_EQ(line["gems"], 2);
    EXPECT_EQ(line["weaponLevel"], 2);

    // One win of seven levels leaves the campaign open, so the result can only come from Fail.
    CampaignTally broken(7);
    broken.Add(Attempt(1, Outcome::Won));
    broken.Fail(Outcome::Error, "the lobby did not open");
    broken.Fail(Outcome::Stalled, "a later failure does not hide the first");
    EXPECT_EQ(broken.Result(), Outcome::Error);
    EXPECT_EQ(nlohmann::json::parse(broken.ToJsonLine(1))["reason"], "the lobby did not open");
}

TEST(PlayReportTest, AnAttemptLineCarriesTheLevelWalletAndWeapon) {
    auto line = nlohmann::json::parse(Attempt(3, Outcome::Won).ToJsonLine());
    EXPECT_EQ(line["level"], 3);
    EXPECT_EQ(line["coins"], 30);
    EXPECT_EQ(line["gems"], 3);
    EXPECT_EQ(line["weapon"], "Ak47");
    EXPECT_EQ(line["weaponLevel"], 3);
    // A default report has no weapon and no attempt number, and its line must leave those keys
    // out.
    PlayReport plain;
    auto levelLine = nlohmann::json::parse(plain.ToJsonLine());
    EXPECT_FALSE(levelLine.contains("weapon"));
    EXPECT_FALSE(levelLine.contains("attempt"));
}

}  // namespace
}  // namespace playtest
