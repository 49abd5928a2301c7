#pragma once
// Facts about the device the game runs on, with the platform's own form of its system version.
#include <string>

#include "engine/platform/Platform.h"

namespace hive {

class IDeviceDataService {
public:
    virtual ~IDeviceDataService() = default;
    virtual std::string Platform() const = 0;
    virtual std::string OperatingSystemVersion() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceLanguage() const = 0;
    virtual bool IsInternetEnabled() const = 0;
    virtual bool IsWifiEnabled() const = 0;
    virtual float ProcessorFrequency() const = 0;
    virtual int ProcessorCount() const = 0;
    virtual std::string ProcessorType() const = 0;
};

/// The shared answers, asked of the platform at each call.
class DeviceDataService : public IDeviceDataService {
public:
    explicit DeviceDataService(hf::IPlatform& platform) : _platform(platform) {}
    std::string DeviceId() const override { return Facts().deviceId; }
    std::string OperatingSystem() const override { return Facts().operatingSystem; }
    std::string DeviceModel() const override { return Facts().model; }
    std::string DeviceLanguage() const override { return Facts().language; }
    bool IsInternetEnabled() const override;
    bool IsWifiEnabled() const override;
    float ProcessorFrequency() const override { return static_cast<float>(Facts().processorFrequencyMHz); }
    int ProcessorCount() const override { return Facts().processorCount; }
    std::string ProcessorType() const override { return Facts().processorType; }

protected:
    const hf::DeviceFacts& Facts() const { return _platform.Device(); }
    hf::IPlatform& _platform;
};

class AndroidDeviceDataService : public DeviceDataService {
public:
    using DeviceDataService::DeviceDataService;
    std::string Platform() const override { return "android"; }
    /// "Android " and the last word of the system text.
    std::string OperatingSystemVersion() const override;
};

class IOSDeviceDataService : public DeviceDataService {
public:
    using DeviceDataService::DeviceDataService;
    std::string Platform() const override { return "ios"; }
    /// The first run of digits and dots, else the last word.
    std::string OperatingSystemVersion() const override;
};

class EditorDeviceDataService : public DeviceDataService {
public:
    using DeviceDataService::DeviceDataService;
    std::string Platform() const override { return "editor"; }
    std::string OperatingSystemVersion() const override { return "editor_" + OperatingSystem(); }
};

}  // namespace hive
