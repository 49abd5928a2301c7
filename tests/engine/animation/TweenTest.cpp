/*
 * Runs tweens on the animation fixture and checks where values go on the way, where they end and
 * when onComplete is called. Frames are 1/60 s unless a test steps by its own time, so durations
 * translate into frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"

namespace hf::animtest {
namespace {

using TweenTest = AnimationTest;

TEST_F(TweenTest, APunchSwingsAndReturnsToTheStartScale) {
    auto& obj = Rt().CreateObject("Punched");
    obj.SetLocalScale(Vec3(2));
    int completed = 0;
    TweenSettings settings;
    settings.onComplete = [&] { ++completed; };
    TweenHandle h = Tweens().PunchScale(obj, {-1, 0, 0}, 3, 10, 1, settings);
    float lowest = 2, highest = 2;
    // A punch of 3 s is 180 frames: after 179 it still plays, and two more carry it past the end.
    for (int i = 0; i < 179; ++i) {
        Step();
        lowest = std::min(lowest, obj.LocalScale().x);
        highest = std::max(highest, obj.LocalScale().x);
        ASSERT_FLOAT_EQ(obj.LocalScale().y, 2);
    }
    EXPECT_LT(lowest, 1.2f);   // towards the punch
    EXPECT_GT(highest, 2.5f);  // and past the start on the way back, with full elasticity
    EXPECT_TRUE(h.IsPlaying());
    Step(2);
    EXPECT_EQ(obj.LocalScale(), Vec3(2));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    auto& obj = Rt().CreateObject("Shaken");
    obj.SetLocalPosition({5, 1, 0});
    TweenSettings settings;
    settings.unscaled = true;
    Rt().SetTimeScale(0);
    // 0.2 s is 12 frames, the span of the loop; the step after it carries the shake past its end.
    // Only x has strength, so y has to stay at 1.
    Tweens().ShakePosition(obj, 0.2f, {20, 0, 0}, 14, 90, true, settings);
    float widest = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        widest = std::max(widest, std::fabs(obj.LocalPosition().x - 5));
        ASSERT_FLOAT_EQ(obj.LocalPosition().y, 1);
    }
    EXPECT_GT(widest, 1);
    EXPECT_LE(widest, 20);
    Step();
    EXPECT_EQ(obj.LocalPosition(), Vec3(5, 1, 0));
}

TEST_F(TweenTest, ScaleToEasesOnItsOwnClock) {
    auto& scaled = Rt().CreateObject("Scaled");
    auto& real = Rt().CreateObject("Real");
    TweenSettings unscaled;
    unscaled.unscaled = true;
    unscaled.ease = TweenSettings::Ease("EaseInOut");
    Tweens().ScaleTo(scaled, Vec3(3), 0.5f);
    Tweens().ScaleTo(real, Vec3(3), 0.5f, unscaled);
    Rt().SetTimeScale(0);
    // Halfway through its 0.5 s EaseInOut stands at 0.5, so the unscaled tween reads 1 + 2 x 0.5 =
    // 2. The other follows the stopped scaled time and has not moved.
    Step(1, 0.25);
    EXPECT_EQ(scaled.LocalScale(), Vec3(1));
    EXPECT_NEAR(real.LocalScale().x, 2, 1e-4);
    Step(1, 0.25);
    EXPECT_EQ(real.LocalScale(), Vec3(3));
    EXPECT_THROW(TweenSettings::Ease("Wobbly"), ArgumentError);
}

TEST_F(TweenTest, KillStopsEveryTweenOfItsTargetAndCanCompleteThem) {
    auto& obj = Rt().CreateObject("Killed");
    auto& other = Rt().CreateObject("Other");
    int completed = 0;
    TweenSettings settings;
    settings.onComplete = [&] { ++completed; };
    Tweens().ScaleTo(obj, Vec3(5), 1, settings);
    Tweens().ShakeRotation(obj, 1, {0, 30, 0});
    TweenHandle untouched = Tweens().ScaleTo(other, Vec3(2), 1);
    Step(1, 0.25);
    Vec3 stopped = obj.LocalScale();
    // Counts the scale and the shake, not the tween on `other`. Without the second argument the
    // scale stays where it stood and onComplete is not called.
    EXPECT_EQ(Tweens().Kill(obj), 2);
    Step(1, 0.25);
    EXPECT_TRUE(untouched.IsPlaying());
    EXPECT_NEAR(other.LocalScale().x, 1.5f, 1e-4);
    Step(3, 0.25);
    EXPECT_EQ(obj.LocalScale(), stopped);
    EXPECT_EQ(completed, 0);

    Tweens().ScaleTo(obj, Vec3(4), 1, settings);
    // No step has run since ScaleTo, so the 4 can only come from Kill moving the tween to its end.
    EXPECT_EQ(Tweens().Kill(obj, true), 1);
    EXPECT_EQ(obj.LocalScale(), Vec3(4));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens().Kill(obj), 0);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectStopsSilently) {
    auto& obj = Rt().CreateObject("Doomed");
    int completed = 0;
    TweenSettings settings;
    settings.onComplete = [&] { ++completed; };
    TweenHandle h = Tweens().PunchScale(obj, Vec3(1), 0.5f, 10, 1, settings);
    Step();
    obj.Destroy();
    // Twice the punch's 0.5 s, so a tween that ran on would have completed.
    Step(60);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    EXPECT_EQ(completed, 0);
    h.Kill(true);  // a handle outlives its tween safely
}

}  // namespace
}  // namespace hf::animtest
