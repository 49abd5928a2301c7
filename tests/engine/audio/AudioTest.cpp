/*
 * Tests the samples a SoundRecipe renders, the playing state of an AudioSource when there is no
 * device, and the mix a loopback device hands back. A test that plays sound picks its device
 * through Audio() before it makes a source. The loopback tests pull the mix themselves with
 * RenderMix, so they measure samples instead of stepping frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

/// A recipe of one sine, rendered without the asset folder.
std::shared_ptr<const AudioClip> Sine(float frequency, float seconds, float volume = 0.5f) {
    SoundRecipe recipe;
    recipe.duration = seconds;
    recipe.volume = volume;
    SoundLayer layer;
    layer.frequency = frequency;
    // Attack and release of 1 ms leave nearly all of the clip at full level, so its peak follows
    // from `volume`.
    layer.attack = 0.001f;
    layer.release = 0.001f;
    recipe.layers.push_back(layer);
    return std::make_shared<AudioClip>(recipe.Render("sine"));
}

class AudioTest : public test::RuntimeTest {
protected:
    AudioModule& Audio(AudioDevice device) { return AddAudioModule(Rt(), {device}); }
    AudioSource& Source() { return Rt().CreateObject("Speaker").AddComponent<AudioSource>(); }
};

TEST_F(AudioTest, RecipesRenderToTheirLengthAndPeak) {
    Runtime& rt = Rt();
    AssetStore store(rt, test::SourceAssets());
    RegisterAudioAssets(store);
    struct Case {
        const char* name;
        double maxSeconds;
    };
    for (auto [name, maxSeconds] : {Case{"Shot", 0.3}, Case{"Hit", 0.3}, Case{"EnemyDeath", 0.5},
                                    Case{"Coin", 0.4}, Case{"Experience", 0.3}, Case{"LevelUp", 1.2},
                                    Case{"Click", 0.1}, Case{"WindowOpen", 0.4}, Case{"MusicLoop", 16}}) {
        SCOPED_TRACE(name);
        auto clip = store.Load<AudioClip>(std::string("Sounds/") + name);
        EXPECT_GT(clip->Length(), 0.04);
        EXPECT_LE(clip->Length(), maxSeconds);
        // Loud enough to hear, with headroom for a crowd of them.
        EXPECT_GE(clip->Peak(), 0.25 * 32767);
        EXPECT_LE(clip->Peak(), 0.6 * 32767);
    }
    auto music = store.Load<AudioClip>("Sounds/MusicLoop");
    EXPECT_GE(music->Length(), 8);

    auto clip = Sine(440, 0.25f, 0.5f);
    // 11025 is 0.25 s x 44100 with one sample per instant, so the recipe renders in mono.
    EXPECT_EQ(clip->Samples().size(), 11025u);
    EXPECT_NEAR(clip->Peak(), 0.5 * 32767, 1);
    EXPECT_EQ(Sine(440, 0.25f, 0.5f)->Samples(), clip->Samples());  // the same recipe renders the same
}

TEST_F(AudioTest, ALoopingRecipeWrapsItsTailsToTheStart) {
    SoundRecipe recipe;
    recipe.duration = 0.5f;
    SoundLayer late;
    late.start = 0.4f;
    late.duration = 0.2f;
    recipe.layers.push_back(late);
    // The layer runs from 0.4 to 0.6 s in a clip of 0.5 s. Cut off, it leaves the start silent;
    // with `loop` set, its last 0.1 s lands at the start, where sample 100 lies.
    EXPECT_EQ(recipe.Render("cut").Samples()[100], 0);
    recipe.loop = true;
    EXPECT_NE(recipe.Render("wrapped").Samples()[100], 0);
}

TEST_F(AudioTest, SourcesEndOnTimeWithoutADevice) {
    AudioModule& audio = Audio(AudioDevice::None);
    EXPECT_FALSE(audio.HasDevice());
    Rt().SetTimeScale(0);  // sound runs on real time
    struct Case {
        float pitch;
        bool loop;
        int framesPlaying;  // of 1/60 s, for a clip of half a second
    };
    // Half a second is 30 frames, divided by the pitch: 30, 15 and 60. A source still plays one
    // frame before that and has ended a step later, while the looping one goes on past 200.
    for (auto c : {Case{1, false, 29}, Case{2, false, 14}, Case{0.5f, false, 59}, Case{1, true, 200}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = Source();
        s.SetClip(AssetRef<AudioClip>(Sine(440, 0.5f), "sine"));
        s.SetPitch(c.pitch);
        s.SetLoop(c.loop);
        s.Play();
        Step(c.framesPlaying);
        EXPECT_TRUE(s.IsPlaying());
        Step();
        EXPECT_EQ(s.IsPlaying(), c.loop);
        s.Object().Destroy();
    }
    AudioSource& s = Source();
    s.PlayOneShot(Sine(440, 0.1f), 0.5f);
    EXPECT_TRUE(s.IsPlaying());
    // 0.1 s is 6 frames, so the shot is over on the sixth.
    Step(5);
    EXPECT_TRUE(s.IsPlaying());
    Step(1);
    EXPECT_FALSE(s.IsPlaying());
    s.PlayOneShot(Sine(440, 1));
    s.Object().SetActive(false);  // a source switched off falls silent
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceComesOn) {
    Audio(AudioDevice::None);
    auto& obj = Rt().CreateObject("Speaker");
    obj.SetActive(false);
    AudioSource& s = obj.AddComponent<AudioSource>();
    // With the object off, the clip is in place before the source first comes on. Nothing here
    // sets the flag to true, so starting by itself is the default.
    s.SetClip(AssetRef<AudioClip>(Sine(440, 0.5f), "sine"));
    EXPECT_FALSE(s.IsPlaying());
    obj.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    s.SetPlayOnAwake(false);
    obj.SetActive(false);
    obj.SetActive(true);
    EXPECT_FALSE(s.IsPlaying());
}

// --- the loopback mix ------------------------------------------------------------------------------------

std::vector<float> Left(const std::vector<int16_t>& stereo) {
    std::vector<float> left;
    // Left and right samples alternate, so the even indices are the left channel; dividing by
    // 32768 maps them to -1 up to just under 1.
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32768.f);
    return left;
}

// Counts sign changes, two per period, so it suits a single tone only. 440 Hz over a quarter of a
// second gives about 220 changes: 220 / 2 / 0.25 = 440. One change more or less shifts that by 2
// Hz, well inside the 2 % allowed below.
double DominantFrequency(const std::vector<float>& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings / 2.0 / (static_cast<double>(s.size()) / AudioModule::MixRate);
}

// Needs at least one sample, as the sum is divided by the count.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

TEST_F(AudioTest, PitchAndVolumeCanBeHeardInTheLoopbackMix) {
    AudioModule& audio = Audio(AudioDevice::Loopback);
    ASSERT_TRUE(audio.HasDevice());
    AudioSource& s = Source();
    s.SetClip(AssetRef<AudioClip>(Sine(440, 2), "sine"));
    // Plays the clip anew for each measurement. At pitch 2 the 2 s clip lasts 1 s, still longer
    // than the stretch rendered.
    auto hear = [&](float pitch, float volume) {
        s.SetPitch(pitch);
        s.SetVolume(volume);
        s.Play();
        audio.RenderMix(441);  // past the attack
        auto mix = Left(audio.RenderMix(AudioModule::MixRate / 4));
        s.Stop();
        return mix;
    };
    auto base = hear(1, 1);
    EXPECT_NEAR(DominantFrequency(base), 440, 440 * 0.02);
    auto high = hear(2, 1);
    EXPECT_NEAR(DominantFrequency(high), 880, 880 * 0.02);
    auto quiet = hear(1, 0.5f);
    EXPECT_NEAR(Rms(quiet) / Rms(base), 0.5, 0.02);
    EXPECT_GT(Rms(base), 0.05);
    // A stopped source falls silent once its short fade-out is over.
    audio.RenderMix(2205);
    EXPECT_LT(Rms(Left(audio.RenderMix(4410))), 1e-4);
}

TEST_F(AudioTest, FifteenLoudSoundsAtOnceDoNotClip) {
    AudioModule& audio = Audio(AudioDevice::Loopback);
    ASSERT_TRUE(audio.HasDevice());
    for (int i = 0; i < 15; ++i) {
        // In phase and at full volume: the worst a crowd of shots can do.
        SoundRecipe recipe;
        recipe.duration = 1;
        // Fifteen times 0.6 adds up to 9 times full scale, so the mixer has to turn itself down;
        // the last check sees that as a MixGain below MasterGain.
        recipe.volume = 0.6f;
        SoundLayer square;
        square.wave = Waveform::Square;
        square.frequency = 220;
        recipe.layers.push_back(square);
        Source().PlayOneShot(std::make_shared<AudioClip>(recipe.Render("loud")));
    }
    auto mix = audio.RenderMix(AudioModule::MixRate / 2);
    int clipped = 0, peak = 0;
    for (int16_t v : mix) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        if (v >= 32767 || v <= -32767) ++clipped;
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_GT(peak, 8000);  // and still loud
    EXPECT_LT(audio.MixGain(), audio.MasterGain());
}

}  // namespace
}  // namespace hf
