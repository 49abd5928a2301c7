#pragma once
// The platform of the desktop build: the system's clocks and facts, reported as the development editor.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/Platform.h"

namespace hf {

class Haptics;
class Preferences;

/// The real clocks and the facts of this machine; the device id lives in the preferences.
class DesktopPlatform : public IPlatform {
public:
    DesktopPlatform(Preferences& preferences, const ApplicationIdentity& app);
    ~DesktopPlatform() override;

    /// `$XDG_DATA_HOME/hivefall/` (made when missing); throws `PlatformError` when there is none.
    static std::filesystem::path DataFolder();
    /// The folder of the running program (where `assets/` lies beside it).
    static std::filesystem::path ProgramFolder();

    double MonotonicSeconds() const override;
    int64_t WallClockMilliseconds() const override;
    void Sleep(double seconds) override;
    RuntimePlatform Platform() const override { return RuntimePlatform::Editor; }
    const DeviceFacts& Device() const override { return _facts; }
    void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) override;
    void Vibrate(double seconds, float strength) override;
    void OnFrameBegin() override;

protected:
    bool OpenCheckedUrl(const std::string& url) override;

private:
    DeviceFacts _facts;
    std::unique_ptr<Haptics> _haptics;
    std::vector<std::function<void(const AdvertisingIdAnswer&)>> _advertisingRequests;
};

}  // namespace hf
