/*
 * Presses the switches of the settings window and reads the result from the profile flags, the
 * number of saves and the feedback given. The sound, music and vibration services are real, while
 * saving and haptics end in counters that the tests read. SetUp binds the profile and the saves
 * before it makes the sound and music services, because Make resolves their dependencies from that
 * same container.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/Selectable.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/ui/UiGameFixture.h"
#include "game/ui/windows/SettingsWindow.h"

namespace hive::test {
namespace {

// Both ways of saving raise one counter, so a test need not know which one a service calls. Load
// yields null, as if nothing had been stored.
struct CountingSaves : ISaveLoadService {
    int saves = 0;
    void SaveProgress() override { ++saves; }
    void Save(const PlayerData&) override { ++saves; }
    std::unique_ptr<PlayerData> Load() override { return nullptr; }
};

struct CountedHaptics : IHaptics {
    int played = 0;
    void Play(HapticKind, float, float, float, bool) override { ++played; }
};

/// The settings window over the real sound, music and vibration services and the profile they save.
class SettingsSaveTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Assets();
        // The profile starts from the balance's defaults; EachSwitchSavesTheProfile asserts that
        // these have all three switches on.
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _container.Bind<IPersistenceProgressService>().FromInstance(_progress);
        _container.Bind<ISaveLoadService>().FromInstance(_saves);
        _realVibrations = std::make_unique<VibrationService>(_progress, _saves, _platform, _haptics);
        _container.Bind<IVibrationService>().FromInstance<IVibrationService>(*_realVibrations);
        _realSounds = &Make<SoundEffectService>("Services/SoundEffectService");
        _realMusic = &Make<MusicService>("Services/MusicService");
        _container.Bind<ISoundEffectService>().FromInstance<ISoundEffectService>(*_realSounds);
        _container.Bind<IMusicService>().FromInstance<IMusicService>(*_realMusic);
        Build(false);
    }
    template <class T>
    T& Make(const char* path) {
        auto& tmpl = *_assets->LoadTemplate(path).GetComponent<T>();
        return hf::Instantiate(tmpl, {.resolver = &_container});
    }
    void Press(SettingsWindow& window, const char* row) {
        // The row "Sound" gives the path Popup/Panel/Sound/Toggle.
        std::string path = std::string("Popup/Panel/") + row + "/Toggle";
        window.Object().Find(path)->GetComponent<hf::Button>()->Press();
    }
    /// Whether any of the sound service's sources is playing.
    bool SoundPlaying() const {
        for (auto* source : _realSounds->Object().GetComponents<hf::AudioSource>())
            if (source->IsPlaying()) return true;
        return false;
    }

    PersistenceProgressService _progress;
    CountingSaves _saves;
    hf::TestPlatform _platform;
    CountedHaptics _haptics;
    // Declared after the profile, saves, platform and haptics it is built from, so it is destroyed
    // before them.
    std::unique_ptr<VibrationService> _realVibrations;
    SoundEffectService* _realSounds = nullptr;
    MusicService* _realMusic = nullptr;
};

TEST_F(SettingsSaveTest, EachSwitchSavesTheProfile) {
    auto& window = Open<SettingsWindow>(WindowTypeId::SettingsWindow);
    auto& settings = _progress.GetPlayerData()->SettingsData;
    ASSERT_TRUE(settings.SoundEnabled && settings.MusicEnabled && settings.VibrationsEnabled);
    struct Case {
        const char* row;
        bool* flag;
    };
    // Counting starts here, so saves made during setup or by opening the window do not matter.
    int saves = _saves.saves;
    for (Case c : {Case{"Sound", &settings.SoundEnabled}, Case{"Music", &settings.MusicEnabled},
                   Case{"Vibration", &settings.VibrationsEnabled}}) {
        SCOPED_TRACE(c.row);
        Press(window, c.row);
        EXPECT_FALSE(*c.flag);
        // Exactly one save a press: the pre-increment moves the expected count along, by two for a
        // row and six over the three rows.
        EXPECT_EQ(_saves.saves, ++saves);
        Press(window, c.row);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(_saves.saves, ++saves);
    }
}

// The click and the haptic come after the switch: turning a service off silences its own feedback.
TEST_F(SettingsSaveTest, SwitchingOffGivesNoFeedbackOfItsOwnKind) {
    auto& window = Open<SettingsWindow>(WindowTypeId::SettingsWindow);
    Step();
    // Silences whatever opening the window started, so a source found playing below comes from a
    // press.
    for (auto* source : _realSounds->Object().GetComponents<hf::AudioSource>()) source->Stop();
    Press(window, "Sound");
    EXPECT_FALSE(SoundPlaying());
    Press(window, "Sound");
    EXPECT_TRUE(SoundPlaying());
    // Taken only now, since the two presses on the sound switch may have played haptics of their
    // own.
    int haptics = _haptics.played;
    Press(window, "Vibration");
    EXPECT_EQ(_haptics.played, haptics);
    Press(window, "Vibration");
    EXPECT_EQ(_haptics.played, haptics + 1);
}

}  // namespace
}  // namespace hive::test
