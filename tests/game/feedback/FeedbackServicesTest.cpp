/*
 * Runs the sound, music and vibration services against a real profile, with saves counted and
 * haptics recorded instead of performed. The sound and music services are instantiated from their
 * asset templates through a container that binds the fixture's profile and save counter, while the
 * vibration service is constructed directly. Each test can therefore change a switch in the
 * profile before or during a service's life and then see both the effect and the number of saves.
 */
#include <gtest/gtest.h>

#include "engine/EngineContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestPlatform.h"
#include "game/GameTestSupport.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive::test {
namespace {

/// Counts the profile's saves.
struct CountingSaves : ISaveLoadService {
    // Both ways of saving add to one count, so a test sees how often a service saved but not which
    // call it used.
    int saves = 0;
    void SaveProgress() override { ++saves; }
    void Save(const PlayerData&) override { ++saves; }
    std::unique_ptr<PlayerData> Load() override { return nullptr; }
};

// Keeps each request in order with its exact arguments, so a request that the service holds back
// shows up as a missing entry.
struct RecordedHaptics : IHaptics {
    struct Call {
        HapticKind kind;
        float intensity, sharpness, seconds;
        bool rumble;
    };
    std::vector<Call> calls;
    void Play(HapticKind k, float i, float s, float d, bool r) override { calls.push_back({k, i, s, d, r}); }
};

class FeedbackTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        hf::AddEngineModules(Rt());
        Assets();
        // The profile starts from the balance defaults and must be in place before Make, since a
        // service may read its switches while it is being instantiated.
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _container.Bind<IPersistenceProgressService>().FromInstance(_progress);
        _container.Bind<ISaveLoadService>().FromInstance(_saves);
    }
    template <class T>
    T& Make(const char* path) {
        auto& tmpl = *Assets().LoadTemplate(path).GetComponent<T>();
        // The container is passed as resolver so that the new instance gets the same profile and
        // save counter that the test inspects.
        return hf::Instantiate(tmpl, {.resolver = &_container});
    }
    PersistenceProgressService _progress;
    CountingSaves _saves;
    hf::Container _container;
};

TEST_F(FeedbackTest, AFullPoolDropsAllButAPriorityRequest) {
    auto& sounds = Make<SoundEffectService>("Services/SoundEffectService");
    Step();
    // One victory sound per source fills the pool. After that a plain request finds no source,
    // while a priority request is handed one that is still playing.
    for (int i = 0; i < SoundEffectService::PoolSize; ++i) sounds.Victory();
    EXPECT_EQ(sounds.GetSource(false), nullptr);
    auto* first = sounds.GetSource(true);
    ASSERT_NE(first, nullptr);
    double before = first->Time();
    Step(3);
    sounds.TryPlaySound(sounds.GameSoundsCollection().Hits.AudioClips[0], false);  // dropped
    // Had the dropped request taken this source, its time would have gone back to the start
    // instead of passing the earlier reading.
    EXPECT_GT(first->Time(), before);
    sounds.TryPlaySound(sounds.GameSoundsCollection().Hits.AudioClips[0], true);  // cuts source 0
    // No frame is stepped after the priority request, so a restarted clip still reads exactly 0.
    EXPECT_EQ(first->Time(), 0);
    EXPECT_EQ(first->Clip().Path(), "Sounds/Hit");
}

TEST_F(FeedbackTest, PresetsDrawWithinTheirRanges) {
    auto& sounds = Make<SoundEffectService>("Services/SoundEffectService");
    SoundPreset fixed;
    fixed.AudioClips = sounds.GameSoundsCollection().Hits.AudioClips;
    // Equal ends leave the random draw a single possible result, 0.5, which makes the volume
    // testable. The pitch range keeps its default and must give 1.
    fixed.VolumeClamps = {0.5f, 0.5f};
    sounds.TryPlaySound(&fixed, false);
    auto* source = sounds.Object().GetComponents<hf::AudioSource>()[0];
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
}

TEST_F(FeedbackTest, TheSoundSwitchGatesPlayingAndTheLoopButNotStopping) {
    auto& sounds = Make<SoundEffectService>("Services/SoundEffectService");
    sounds.CoinsLoop(true);
    EXPECT_TRUE(sounds.IsCoinsLoopPlayed());
    sounds.DisableSound();
    // Turning the switch off writes it to the profile and saves once, without waiting for a later
    // save.
    EXPECT_EQ(_saves.saves, 1);
    EXPECT_FALSE(_progress.GetPlayerData()->SettingsData.SoundEnabled);
    sounds.CoinsLoop(false);  // stops even while sound is off
    EXPECT_FALSE(sounds.IsCoinsLoopPlayed());
    sounds.CoinsLoop(true);
    EXPECT_FALSE(sounds.IsCoinsLoopPlayed());
    sounds.Click();
    EXPECT_NE(sounds.GetSource(false), nullptr);
    EXPECT_EQ(sounds.GetSource(true), sounds.GetSource(false));  // nothing plays
    // The service survives scene loads.
    EXPECT_EQ(sounds.Object().GetScene(), &Rt().Scenes().Persistent());
}

TEST_F(FeedbackTest, MusicFollowsTheSavedSwitchFromTheStart) {
    // The switch is cleared before the service exists, so this covers the state read at start and
    // not a reaction to DisableMusic.
    _progress.GetPlayerData()->SettingsData.MusicEnabled = false;
    auto& music = Make<MusicService>("Services/MusicService");
    EXPECT_FALSE(music.Source()->Enabled());
    EXPECT_FALSE(music.Source()->IsPlaying());
    music.EnableMusic();
    EXPECT_TRUE(music.Source()->IsPlaying());
    EXPECT_TRUE(_progress.GetPlayerData()->SettingsData.MusicEnabled);
    music.DisableMusic();
    EXPECT_FALSE(music.Source()->Enabled());
    // One save for enabling and one for disabling; starting up with music off saves nothing.
    EXPECT_EQ(_saves.saves, 2);
}

TEST_F(FeedbackTest, HapticsFollowTheSwitchAndThePlatform) {
    hf::TestPlatform platform;
    RecordedHaptics haptics;
    VibrationService v(_progress, _saves, platform, haptics);
    // The platform changes after the service is built, and again further down, so the service has
    // to ask for it at each call.
    platform.platform = hf::RuntimePlatform::Android;
    v.LightImpact(true);  // iOS only: nothing on Android
    v.LightImpact(false);
    v.TransientHaptic(1, 0, false);
    // Three requests leave two records, because the first is dropped on Android. The assertion is
    // fatal since the next lines index into the list.
    ASSERT_EQ(haptics.calls.size(), 2u);
    EXPECT_EQ(haptics.calls[0].kind, HapticKind::Light);
    EXPECT_EQ(haptics.calls[1].kind, HapticKind::Continuous);
    EXPECT_FLOAT_EQ(haptics.calls[1].intensity, 0.33f);
    EXPECT_FLOAT_EQ(haptics.calls[1].seconds, 0.004f);
    platform.platform = hf::RuntimePlatform::IPhonePlayer;
    v.AdvancedHapticPattern(true);
    EXPECT_TRUE(haptics.calls.back().rumble);
    v.DisableVibrations();
    v.HeavyImpact(false);
    // The pattern on the iPhone was the third record; the heavy impact after the switch went off
    // adds none.
    EXPECT_EQ(haptics.calls.size(), 3u);
    EXPECT_EQ(_saves.saves, 1);
}

}  // namespace
}  // namespace hive::test
