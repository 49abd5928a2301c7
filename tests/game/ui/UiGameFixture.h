#pragma once
// A runtime with the interface, the real static data and templates, an interface root, and feedback
// services that write what they were asked to do into one log.
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/GameTestSupport.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/windows/WindowService.h"

namespace hive::test {

using FeedbackLog = std::vector<std::string>;

struct LoggedSounds : ISoundEffectService {
    explicit LoggedSounds(FeedbackLog& log) : log(log) {}
    FeedbackLog& log;
    bool enabled = true;
    hive::GameSoundsCollection sounds;
    const hive::GameSoundsCollection& GameSoundsCollection() const override { return sounds; }
    bool IsEnabled() const override { return enabled; }
    bool IsCoinsLoopPlayed() const override { return false; }
    void EnableSound() override { enabled = true; }
    void DisableSound() override { enabled = false; }
    void Click() override { log.push_back("Click"); }
    void CoinsLoop(bool) override {}
    void Victory() override { log.push_back("Victory"); }
    void Heal() override {}
    void Wrong() override { log.push_back("Wrong"); }
    void Lose() override { log.push_back("Lose"); }
    void Purchase() override {}
    void LevelUP() override {}
    void Upgrade() override {}
    void Coins() override {}
    hf::AudioSource* GetSource(bool) override { return nullptr; }
    void TryPlaySound(const hf::AssetRef<hf::AudioClip>&, bool) override {}
    void TryPlaySound(const SoundPreset*, bool) override {}
    void Whoosh() override { log.push_back("Whoosh"); }
};

struct LoggedVibrations : IVibrationService {
    explicit LoggedVibrations(FeedbackLog& log) : log(log) {}
    FeedbackLog& log;
    bool enabled = true;
    bool IsEnabled() const override { return enabled; }
    void EnableVibrations() override { enabled = true; }
    void DisableVibrations() override { enabled = false; }
    void Selection(bool iosOnly) override { Add("Selection", iosOnly); }
    void LightImpact(bool iosOnly) override { Add("LightImpact", iosOnly); }
    void MediumImpact(bool iosOnly) override { Add("MediumImpact", iosOnly); }
    void SoftImpact(bool iosOnly) override { Add("SoftImpact", iosOnly); }
    void HeavyImpact(bool iosOnly) override { Add("HeavyImpact", iosOnly); }
    void ContinuousHaptic(float, float, float, bool iosOnly) override { Add("Continuous", iosOnly); }
    void TransientHaptic(float, float, bool iosOnly) override { Add("Transient", iosOnly); }
    void AdvancedHapticPattern(bool iosOnly) override { Add("Pattern", iosOnly); }
    void Add(const char* kind, bool iosOnly) { log.push_back(std::string(kind) + (iosOnly ? "(ios)" : "")); }
};

struct LoggedMusic : IMusicService {
    bool enabled = true;
    bool IsEnabled() const override { return enabled; }
    void EnableMusic() override { enabled = true; }
    void DisableMusic() override { enabled = false; }
};

/// The interface of a scene: the factory, the window service and an interface root made by the factory.
class UiGameTest : public GameDataTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Binds the services the windows take and makes the interface root; `bindFeedback` false leaves the
    /// sound, music and vibration bindings to the test.
    void Build(bool bindFeedback = true);
    /// Steps frames of 1/60 s until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    /// The component `T` of a window opened by id.
    template <class T>
    T& Open(WindowTypeId id) {
        auto* window = _windows->Open(id).Object().template GetComponent<T>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    hf::SceneObject& UiRootObject();

    FeedbackLog _log;
    LoggedSounds _sounds{_log};
    LoggedVibrations _vibrations{_log};
    LoggedMusic _music;
    hf::Container _container;
    UIFactory* _factory = nullptr;
    IWindowService* _windows = nullptr;
    hf::UiModule* _ui = nullptr;
};

}  // namespace hive::test
