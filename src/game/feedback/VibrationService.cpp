/*
 * Turns haptic requests into vibrations of a given length and strength. VibrationService first
 * checks the player's setting and the platform, then hands a HapticKind to IHaptics;
 * PlatformHaptics maps the kind to a duration and a strength. The setting lives in the player
 * data, and SetFlag saves the profile after changing it.
 */
#include "game/feedback/VibrationService.h"

#include <algorithm>

#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

void PlatformHaptics::Play(HapticKind kind, float intensity, float sharpness, float seconds,
                           bool controllerRumble) {
    (void)sharpness;
    (void)controllerRumble;  // the desktop has no controller rumble apart from the device's own
    // Only Continuous and Transient use the caller's intensity, and only Continuous its length;
    // the other kinds are fixed, so Light is 0.015 s at 0.45 whatever is passed in.
    switch (kind) {
        case HapticKind::Selection:
            _platform.Vibrate(0.010, 0.30f);
            break;
        case HapticKind::Light:
            _platform.Vibrate(0.015, 0.45f);
            break;
        case HapticKind::Medium:
            _platform.Vibrate(0.025, 0.65f);
            break;
        case HapticKind::Soft:
            _platform.Vibrate(0.030, 0.35f);
            break;
        case HapticKind::Heavy:
            _platform.Vibrate(0.040, 1.00f);
            break;
        case HapticKind::Rigid:
            _platform.Vibrate(0.012, 0.85f);
            break;
        case HapticKind::Failure:
            _platform.Vibrate(0.090, 0.75f);
            break;
        case HapticKind::Continuous:
            _platform.Vibrate(seconds, intensity);
            break;
        case HapticKind::Transient:
            _platform.Vibrate(0.012, intensity);
            break;
    }
}

bool VibrationService::IsEnabled() const {
    const PlayerData* data = _progressService.GetPlayerData();
    return data && data->SettingsData.VibrationsEnabled;
}

void VibrationService::SetFlag(bool enabled) {
    PlayerData* data = _progressService.GetPlayerData();
    if (!data) return;
    data->SettingsData.VibrationsEnabled = enabled;
    _saveLoadService.SaveProgress();
}

void VibrationService::EnableVibrations() {
    SetFlag(true);
}
void VibrationService::DisableVibrations() {
    SetFlag(false);
}

bool VibrationService::Allowed(bool iosOnly) const {
    // With iosOnly set, the request passes on iPhone alone and does nothing on any other platform.
    return IsEnabled() && (!iosOnly || _platform.Platform() == hf::RuntimePlatform::IPhonePlayer);
}

void VibrationService::Simple(HapticKind kind, bool iosOnly) {
    if (Allowed(iosOnly)) _haptics.Play(kind);
}

void VibrationService::ContinuousHaptic(float intensity, float sharpness, float duration, bool iosOnly) {
    if (!Allowed(iosOnly)) return;
    // Intensity and sharpness are held to 0..1, so 1.4 becomes 1; the duration goes through as
    // given.
    _haptics.Play(HapticKind::Continuous, std::clamp(intensity, 0.f, 1.f), std::clamp(sharpness, 0.f, 1.f),
                  duration);
}

void VibrationService::TransientHaptic(float intensity, float sharpness, bool iosOnly) {
    if (!Allowed(iosOnly)) return;
    if (_platform.Platform() == hf::RuntimePlatform::Android) {
        // Android gets a short continuous buzz instead: intensity 0.9 and sharpness 0.5 give 0.297
        // for 0.02 s. The 0.1 floor keeps sharpness 0 at 0.004 s instead of no length at all.
        ContinuousHaptic(intensity * 0.33f, sharpness, std::max(sharpness, 0.1f) * 0.04f, iosOnly);
        return;
    }
    _haptics.Play(HapticKind::Transient, std::clamp(intensity, 0.f, 1.f), sharpness);
}

void VibrationService::AdvancedHapticPattern(bool iosOnly) {
    if (!Allowed(iosOnly)) return;
    // Android gets the 0.090 s Failure buzz, other platforms Light, for which PlatformHaptics
    // ignores the extra arguments.
    if (_platform.Platform() == hf::RuntimePlatform::Android)
        _haptics.Play(HapticKind::Failure);
    else
        _haptics.Play(HapticKind::Light, 1, 1, 0, true);
}

}  // namespace hive
