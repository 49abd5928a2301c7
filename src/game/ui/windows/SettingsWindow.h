#pragma once
// The settings window: sound, music and vibration switches.
#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
class Button;
}  // namespace hf

namespace hive {

class IMusicService;
class ISoundEffectService;
class IVibrationService;
class SettingsButton;

/// Sets itself up when made; each switch is saved by its service at once. It has no closing flag.
class SettingsWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IVibrationService& vibrationService, IMusicService& musicService,
                     ISoundEffectService& soundEffectService);

    void UpdateViewer();
    void Hide();
    void OnMusicChange();
    void OnSoundChange();
    void OnVibrationChange();

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Button> _closeButton;
    hf::Ref<SettingsButton> _musicButton;
    hf::Ref<SettingsButton> _soundButton;
    hf::Ref<SettingsButton> _vibrationButton;
    IVibrationService* _vibrationService = nullptr;
    IMusicService* _musicService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
};

}  // namespace hive
