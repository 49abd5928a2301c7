/*
 * Splits haptics into two layers: IVibrationService is what the game calls, and its implementation
 * decides whether a haptic may play, while IHaptics decides how it feels on the device. The impact
 * methods each pass one HapticKind to Simple. VibrationService keeps plain references to its four
 * collaborators, so they have to outlive it.
 */
#pragma once
// Haptic impacts behind the player's vibration switch.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;

/// The kinds of haptic the game plays; each becomes a short vibration of its own length and strength.
enum class HapticKind { Selection, Light, Medium, Soft, Heavy, Rigid, Failure, Continuous, Transient };

/// Our small haptics layer over the platform's vibration.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    // The default arguments live on this declaration alone, so Play(kind) compiles through an
    // IHaptics reference but not through a PlatformHaptics one, whose override has none.
    virtual void Play(HapticKind kind, float intensity = 1, float sharpness = 1, float seconds = 0,
                      bool controllerRumble = false) = 0;
};

class PlatformHaptics : public IHaptics {
public:
    explicit PlatformHaptics(hf::IPlatform& platform) : _platform(platform) {}
    void Play(HapticKind kind, float intensity, float sharpness, float seconds,
              bool controllerRumble) override;

private:
    hf::IPlatform& _platform;
};

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual bool IsEnabled() const = 0;
    virtual void EnableVibrations() = 0;
    virtual void DisableVibrations() = 0;
    // iosOnly limits the haptic to iPhone; false lets it play on any platform, still subject to
    // the player's setting.
    virtual void Selection(bool iosOnly) = 0;
    virtual void LightImpact(bool iosOnly) = 0;
    virtual void MediumImpact(bool iosOnly) = 0;
    virtual void SoftImpact(bool iosOnly) = 0;
    virtual void HeavyImpact(bool iosOnly) = 0;
    virtual void ContinuousHaptic(float intensity, float sharpness, float duration, bool iosOnly) = 0;
    virtual void TransientHaptic(float intensity, float sharpness, bool iosOnly) = 0;
    virtual void AdvancedHapticPattern(bool iosOnly) = 0;
};

class VibrationService : public IVibrationService {
public:
    VibrationService(IPersistenceProgressService& progressService, ISaveLoadService& saveLoadService,
                     hf::IPlatform& platform, IHaptics& haptics)
        : _progressService(progressService),
          _saveLoadService(saveLoadService),
          _platform(platform),
          _haptics(haptics) {}

    bool IsEnabled() const override;
    void EnableVibrations() override;
    void DisableVibrations() override;
    void Selection(bool iosOnly) override { Simple(HapticKind::Selection, iosOnly); }
    void LightImpact(bool iosOnly) override { Simple(HapticKind::Light, iosOnly); }
    void MediumImpact(bool iosOnly) override { Simple(HapticKind::Medium, iosOnly); }
    void SoftImpact(bool iosOnly) override { Simple(HapticKind::Soft, iosOnly); }
    void HeavyImpact(bool iosOnly) override { Simple(HapticKind::Heavy, iosOnly); }
    // Not part of IVibrationService, so it can be called only on the class itself.
    void RigidImpact(bool iosOnly) { Simple(HapticKind::Rigid, iosOnly); }
    void ContinuousHaptic(float intensity, float sharpness, float duration, bool iosOnly) override;
    void TransientHaptic(float intensity, float sharpness, bool iosOnly) override;
    void AdvancedHapticPattern(bool iosOnly) override;

private:
    // The single gate for setting and platform: every method that plays a haptic goes through it
    // before touching _haptics.
    bool Allowed(bool iosOnly) const;
    void Simple(HapticKind kind, bool iosOnly);
    void SetFlag(bool enabled);

    // The setting is read through this at each request, so a change takes effect with the next
    // haptic.
    IPersistenceProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    hf::IPlatform& _platform;
    IHaptics& _haptics;
};

}  // namespace hive
