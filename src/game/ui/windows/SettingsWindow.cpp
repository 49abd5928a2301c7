/*
 * Shows the music, sound and vibration switches and flips the matching service when one is
 * pressed. The window keeps no copy of the settings: each handler reads the service, switches it,
 * and has UpdateViewer redraw from what the services report.
 */
#include "game/ui/windows/SettingsWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/ui/windows/SettingsButton.h"

namespace hive {

void SettingsWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_musicButton", _musicButton);
    fields.Required("_soundButton", _soundButton);
    fields.Required("_vibrationButton", _vibrationButton);
    fields.Constructor(this, &SettingsWindow::Constructor);
}

// Does the work other windows leave to Init, so opening the window is enough.
void SettingsWindow::Constructor(IVibrationService& vibrationService, IMusicService& musicService,
                                 ISoundEffectService& soundEffectService) {
    _vibrationService = &vibrationService;
    _musicService = &musicService;
    _soundEffectService = &soundEffectService;
    // Reads all three services, so it must come after the pointers are stored.
    UpdateViewer();
    _soundEffectService->Whoosh();
    _musicButton->Init([this] { OnMusicChange(); });
    _soundButton->Init([this] { OnSoundChange(); });
    _vibrationButton->Init([this] { OnVibrationChange(); });
    _closeButton->Clicked.Connect(*this, [this] { Hide(); });
}

// Redraws all three switches, whichever one changed, and can be called again at no risk of drift.
void SettingsWindow::UpdateViewer() {
    auto show = [](SettingsButton& button, bool enabled) {
        if (enabled)
            button.Enable();
        else
            button.Disable();
    };
    show(*_musicButton, _musicService->IsEnabled());
    show(*_soundButton, _soundEffectService->IsEnabled());
    show(*_vibrationButton, _vibrationService->IsEnabled());
}

void SettingsWindow::OnMusicChange() {
    if (_musicService->IsEnabled())
        _musicService->DisableMusic();
    else
        _musicService->EnableMusic();
    UpdateViewer();
    // Asked for after the switch, like the vibration below, so both services answer under the
    // settings now in force.
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
}

void SettingsWindow::OnSoundChange() {
    if (_soundEffectService->IsEnabled())
        _soundEffectService->DisableSound();
    else
        _soundEffectService->EnableSound();
    UpdateViewer();
    // Comes after the change, so the sound service receives this click in its new state.
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
}

void SettingsWindow::OnVibrationChange() {
    if (_vibrationService->IsEnabled())
        _vibrationService->DisableVibrations();
    else
        _vibrationService->EnableVibrations();
    UpdateViewer();
    _soundEffectService->Click();
    // The vibration service gets this request in the state just chosen.
    _vibrationService->SoftImpact(false);
}

void SettingsWindow::Hide() {
    _soundEffectService->Whoosh();
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
    // Only starts the animation; its closing event destroys the window.
    PlayHide(*_animator);
}

}  // namespace hive
