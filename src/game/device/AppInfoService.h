/*
 * Gives callers the application's identity through one interface. The shared class reads the
 * bundle id and the versions from the platform's device record at each call and keeps no copy. It
 * leaves BuildNumber unimplemented and so stays abstract; one of the platform classes has to be
 * created instead, each inheriting the constructor that takes the platform.
 */
#pragma once
// The application's identity, with an answer per platform where they differ.
#include <string>

#include "engine/platform/Platform.h"

namespace hive {

class IAppInfoService {
public:
    virtual ~IAppInfoService() = default;
    virtual std::string BundleId() const = 0;
    virtual std::string BuildNumber() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string EngineVersion() const = 0;
    virtual std::string SDKVersion() const = 0;
    virtual std::string GameId() const = 0;
};

/// The shared answers; what no platform supplies fails when called (nothing calls it).
class AppInfoService : public IAppInfoService {
public:
    explicit AppInfoService(hf::IPlatform& platform) : _platform(platform) {}
    std::string BundleId() const override { return _platform.Device().applicationId; }
    std::string AppVersion() const override { return _platform.Device().version; }
    std::string EngineVersion() const override { return _platform.Device().engineVersion; }
    std::string SDKVersion() const override;
    std::string GameId() const override;

protected:
    // Not owned: the platform object must outlive this service, since the getters go through this
    // reference each time.
    hf::IPlatform& _platform;
};

class AndroidAppInfoService : public AppInfoService {
public:
    using AppInfoService::AppInfoService;
    std::string BuildNumber() const override;
};

class IOSAppInfoService : public AppInfoService {
public:
    using AppInfoService::AppInfoService;
    std::string BuildNumber() const override;
};

class EditorAppInfoService : public AppInfoService {
public:
    using AppInfoService::AppInfoService;
    std::string BuildNumber() const override { return ""; }
};

}  // namespace hive
