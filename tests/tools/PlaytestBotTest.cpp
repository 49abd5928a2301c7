/*
 * Checks the parts of the playtest program without running a level: option parsing, the turn from
 * ground direction to stick direction, the bot's decisions and the touches of the pad. The bot
 * tests feed hand-made `Sight` values to `Steer` and `Decide` and look at the wish or intent that
 * comes back. The pad tests queue touches into a real `TouchInput` and read them one frame at a
 * time through `NextFrame`.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Bot.h"
#include "PlaytestOptions.h"
#include "TouchPad.h"
#include "engine/platform/TouchInput.h"

namespace playtest {
namespace {

using hf::Vec2;
using hf::Vec3;

TEST(PlaytestOptionsTest, ReadsTheModesAndOptionsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // The pairs around a limit show the rules: `--frames` takes two numbers, of which the warm-up
    // may be 0 ("0 5" passes) but the measured count may not ("10 0" fails), and levels count from
    // 1.
    const Case cases[] = {
        {{"level", "1"}, true},
        {{"level", "1", "--seed", "42", "--shots", "out", "--die-once", "--max-minutes", "2.5"}, true},
        {{"level", "4", "--stand-still"}, true},
        {{"campaign"}, true},
        {{"monkey", "--seed", "3"}, true},
        {{"bench", "300"}, true},
        {{"bench"}, false},
        {{"bench", "300", "--draw", "--level", "3", "--frames", "0", "5"}, true},
        {{"bench", "300", "--frames", "10"}, false},
        {{"bench", "300", "--frames", "10", "0"}, false},
        {{"bench", "300", "--level", "0"}, false},
        {{}, false},
        {{"level"}, false},
        {{"level", "0"}, false},
        {{"level", "x"}, false},
        {{"level", "1", "--seed"}, false},
        {{"level", "1", "--seed", "-4"}, false},
        {{"level", "1", "--max-minutes", "0"}, false},
        {{"level", "1", "--speed", "2"}, false},
        {{"arena"}, false},
    };
    for (const Case& c : cases) {
        ParsedOptions p = ParseOptions(c.args);
        EXPECT_EQ(p.options.has_value(), c.ok) << ::testing::PrintToString(c.args) << ": " << p.error;
        // A refusal must also say why.
        if (!c.ok) {
            EXPECT_FALSE(p.error.empty());
        }
    }
    // The table above only checks acceptance; from here on the parsed values themselves are
    // checked.
    PlaytestOptions o = *ParseOptions({"level", "1", "--seed", "42", "--shots", "out", "--die-once"}).options;
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.shotsFolder, "out");
    EXPECT_TRUE(o.dieOnce);
    EXPECT_FALSE(o.standStill);
    EXPECT_TRUE(ParseOptions({"level", "4", "--stand-still"}).options->standStill);
    PlaytestOptions bench = *ParseOptions({"bench", "40", "--frames", "3", "7", "--draw"}).options;
    EXPECT_EQ(bench.enemies, 40);
    EXPECT_EQ(bench.warmupFrames, 3);
    EXPECT_EQ(bench.measuredFrames, 7);
    EXPECT_TRUE(bench.draw);
}

TEST(StickForGroundTest, TurnsTheGroundDirectionIntoTheCamerasFrame) {
    struct Case {
        Vec2 ground;
        float yaw;
        Vec2 stick;
    };
    // Half the square root of two, about 0.7071, which gives the diagonal direction a length of 1.
    const float h = std::sqrt(0.5f);
    // The rows follow one rule: up on the stick is the ground direction (sin yaw, cos yaw). At yaw
    // 90 that is (1, 0), so walking towards (1, 0) means pushing up, and walking towards (0, 1)
    // means pushing left.
    const Case cases[] = {
        {{0, 1}, 0, {0, 1}},
        {{1, 0}, 0, {1, 0}},
        {{1, 0}, 90, {0, 1}},
        {{0, 1}, 90, {-1, 0}},
        {{0, -1}, 180, {0, 1}},
        // The gameplay camera looks from behind the right shoulder: yaw -45 puts the world's (-1, 1) up.
        {{-h, h}, -45, {0, 1}},
    };
    for (const Case& c : cases) {
        Vec2 s = StickForGround(c.ground, c.yaw);
        EXPECT_NEAR(s.x, c.stick.x, 1e-5f) << c.yaw;
        EXPECT_NEAR(s.y, c.stick.y, 1e-5f) << c.yaw;
    }
}

/// A player at the origin with full health in a level whose stick is shown.
Sight Field() {
    Sight s;
    s.inLevel = s.hasPlayer = true;
    s.health = s.maxHealth = 100;
    s.stickZone = ScreenRect{{0, 0}, {1080, 1200}};
    s.stickAnchor = Vec2(540, 360);
    return s;
}

// The cosine of the angle between the two directions: 1 is straight towards, 0 sideways, -1
// straight away. Above 0.99 means within about 8 degrees, below -0.5 more than 120 degrees off. A
// zero wish gives NaN, which fails each comparison, so a bot that stands still does not pass.
float Along(Vec2 wish, Vec2 towards) {
    return glm::dot(glm::normalize(wish), glm::normalize(towards));
}

TEST(BotSteerTest, KeepsAwayFromBitesGathersUnguardedDropsAndClosesInOnFarEnemies) {
    Bot bot({}, 1, nullptr);
    Sight s = Field();
    // Positions are in the world with y up, while wishes are on the ground: a wish's x is the
    // world's x and its y is the world's z.
    s.enemies = {Vec3(1.5f, 0, 0)};
    EXPECT_LT(Along(bot.Steer(s), {1, 0}), -0.5f) << "an enemy at arm's length is left behind";

    s = Field();
    s.pickables = {Vec3(0, 0, 5)};
    EXPECT_GT(Along(bot.Steer(s), {0, 1}), 0.99f) << "a free drop is fetched";

    // The drop from the step above stays in `s`; the enemy stands half a unit behind it.
    s.enemies = {Vec3(0, 0, 5.5f)};
    EXPECT_LT(Along(bot.Steer(s), {0, 1}), 0.9f) << "a drop under an enemy's jaws is not walked to";

    s = Field();
    s.enemies = {Vec3(12, 0, 0)};
    EXPECT_GT(Along(bot.Steer(s), {1, 0}), 0.99f) << "a far enemy is brought into the gun's reach";

    s = Field();
    s.target = Vec3(-10, 0, 0);
    EXPECT_GT(Along(bot.Steer(s), {-1, 0}), 0.99f) << "the task's pointer is followed";
}

// The same enemy at the same distance gives opposite wishes before and after the lose window, so
// the change comes from the bot's own state and not from what it sees.
TEST(BotSteerTest, CarelessBotWalksIntoTheEnemyUntilItHasDied) {
    Bot bot({.careless = true}, 1, nullptr);
    Sight s = Field();
    s.enemies = {Vec3(1.5f, 0, 0)};
    EXPECT_GT(Along(bot.Steer(s), {1, 0}), 0.99f);
    Sight lost;
    // The window alone counts as a death here; no continue button is given.
    lost.loseWindow = true;
    bot.Decide(lost);
    EXPECT_LT(Along(bot.Steer(s), {1, 0}), -0.5f) << "after the first death it plays properly";
}

// The function passed to the bot answers whether the way between two points is blocked. The drop
// lies straight behind the wall, so the direct way to it is closed.
TEST(BotSteerTest, TurnsAsideFromAWallAhead) {
    // Everything north of z = 0.5 is wall.
    Bot bot({}, 1, [](Vec3, Vec3 to) { return to.z > 0.5f; });
    Sight s = Field();
    s.pickables = {Vec3(0, 0, 6)};
    Vec2 wish = bot.Steer(s);
    // A bot that stopped would also stay off the wall, so it has to be moving for the next check
    // to mean anything.
    ASSERT_GT(glm::length(wish), 0.5f);
    // A step of 1.2 along the wish must end at z = 0.5 or before, so the wish's y may be about
    // 0.417 at most.
    EXPECT_LE(wish.y * 1.2f, 0.5f + 1e-4f) << "the chosen step stays off the wall";
}

TEST(BotWindowsTest, TakesAPerkCardOnceTheWindowHasSettled) {
    Bot bot({}, 5, nullptr);
    Sight s;
    s.perkWindow = true;
    // The flag marks the perk card; only the middle one has it.
    s.perkChoices = {{{200, 900}, false}, {{540, 900}, true}, {{880, 900}, false}};
    int taps = 0;
    // The window stays open for all 60 frames even after the tap, so the count at the end also
    // shows that the bot does not tap again.
    for (int frame = 0; frame < 60; ++frame) {
        Intent i = bot.Decide(s);
        EXPECT_FALSE(i.stick) << "no thumb on the stick while a window is open";
        if (!i.tap) continue;
        ++taps;
        EXPECT_EQ(*i.tap, Vec2(540, 900)) << "a perk card before a currency card";
        EXPECT_GE(frame, 20) << "the window is looked at before it is tapped";
    }
    EXPECT_EQ(taps, 1);
}

TEST(BotWindowsTest, ContinuesUpToItsLimitThenGivesUp) {
    Bot bot({.maxContinues = 2}, 1, nullptr);
    Sight lose;
    lose.loseWindow = true;
    lose.continueButton = Vec2(540, 700);
    // Three deaths against a limit of two: the first two must bring a tap, the third none.
    for (int death = 1; death <= 3; ++death) {
        bool tapped = false;
        // The 200 frames leave room for the bot's wait before a tap. `|=` does not short-circuit,
        // so `Decide` runs on each frame even after a tap.
        for (int frame = 0; frame < 200; ++frame) tapped |= bot.Decide(lose).tap.has_value();
        // Without a frame that shows no lose window, the next round would look like the same death
        // going on.
        bot.Decide(Field());  // the window closes
        EXPECT_EQ(tapped, death <= 2) << "death " << death;
    }
    EXPECT_EQ(bot.Continues(), 2);
    EXPECT_TRUE(bot.GaveUp());
}

/// The touches that the pad queued, as the next frame sees them.
std::vector<hf::TouchEvent> NextFrame(hf::TouchInput& touch) {
    // Queued touches become readable when a frame begins, so each call moves the input on by one
    // frame.
    touch.OnFrameBegin();
    return touch.FrameEvents();
}

TEST(TouchPadTest, HoldsTheStickDeflectedAndPressesItAgainWhenItLostTheThumb) {
    hf::TouchInput touch;
    TouchPad pad(touch);
    const Vec2 anchor(540, 300);
    // The third argument tells whether the stick on the display feels the thumb. It is false on
    // the first call because nothing has been pressed yet, and the press lands on the anchor
    // itself before any deflection.
    pad.Stick(anchor, 100, false, Vec2(0, 1));
    auto down = NextFrame(touch);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].phase, hf::TouchPhase::Began);
    EXPECT_EQ(down[0].position, anchor);

    pad.Stick(anchor, 100, true, Vec2(1, 0));
    auto move = NextFrame(touch);
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].phase, hf::TouchPhase::Moved);
    // With a radius of 100, the finger has to be more than 150 to the right of the anchor.
    EXPECT_GT(move[0].position.x - anchor.x, 150.f) << "pushed past the rim for full speed";
    EXPECT_EQ(move[0].position.y, anchor.y);

    // The display was made anew and its stick never felt the thumb: lift and press again.
    std::vector<hf::TouchPhase> phases;
    // Six frames are gathered because the test does not fix on which of them the lift and the new
    // press come.
    for (int i = 0; i < 6; ++i) {
        pad.Stick(anchor, 100, false, Vec2(1, 0));
        for (auto& e : NextFrame(touch)) phases.push_back(e.phase);
    }
    EXPECT_NE(std::find(phases.begin(), phases.end(), hf::TouchPhase::Ended), phases.end());
    EXPECT_NE(std::find(phases.begin(), phases.end(), hf::TouchPhase::Began), phases.end());

    // No anchor means no stick on the display, so the finger lifts even though the thumb was still
    // felt.
    pad.Stick(std::nullopt, 100, true, Vec2(1, 0));
    auto lifted = NextFrame(touch);
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].phase, hf::TouchPhase::Ended);
}

TEST(TouchPadTest, ATapPressesAndLiftsOnTheNextFrameWithItsOwnFinger) {
    hf::TouchInput touch;
    TouchPad pad(touch);
    pad.Stick(Vec2(540, 300), 100, false, Vec2(0));
    pad.Tap(Vec2(540, 1500));
    // Both touches were queued in the same frame and arrive in the order of the calls: the stick's
    // press, then the tap's.
    auto first = NextFrame(touch);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].phase, hf::TouchPhase::Began);
    EXPECT_NE(first[1].pointerId, first[0].pointerId);
    // `BeginFrame` is what lifts a tap made in the frame before. The stick is not called again, so
    // its finger adds no event.
    pad.BeginFrame();
    auto second = NextFrame(touch);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, hf::TouchPhase::Ended);
    EXPECT_EQ(second[0].position, Vec2(540, 1500));
}

TEST(TouchPadTest, ADragHoldsItsFingerThroughTapsAndLiftsWhereItWasMovedTo) {
    hf::TouchInput touch;
    TouchPad pad(touch);
    pad.DragBegin(Vec2(500, 800));
    pad.Tap(Vec2(100, 100));
    auto first = NextFrame(touch);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].phase, hf::TouchPhase::Began);
    EXPECT_NE(first[0].pointerId, first[1].pointerId);
    // The tap's lift is queued here, ahead of the drag's move, which is why the drag is at index 1
    // below.
    pad.BeginFrame();
    pad.DragMove(Vec2(500, 1200));
    auto second = NextFrame(touch);
    ASSERT_EQ(second.size(), 2u) << "the tap lifts, the drag moves on";
    EXPECT_EQ(second[1].pointerId, first[0].pointerId);
    EXPECT_EQ(second[1].phase, hf::TouchPhase::Moved);
    pad.DragEnd();
    pad.DragEnd();
    auto third = NextFrame(touch);
    ASSERT_EQ(third.size(), 1u) << "a second lift sends nothing";
    EXPECT_EQ(third[0].phase, hf::TouchPhase::Ended);
    // The lift comes at the last moved position, y 1200, and not at 800 where the drag began.
    EXPECT_EQ(third[0].position, Vec2(500, 1200));
}

}  // namespace
}  // namespace playtest
