#pragma once
// The session record: built anew at every start and never stored.
#include <cstdint>
#include <optional>
#include <string>

namespace hive {

struct User {
    std::string Id;
    std::optional<std::string> Location;
    std::optional<std::string> AdvertisingId;
};

struct Application {
    std::string Version;
    std::string EngineVersion;
    std::string BundleID;
};

struct Session {
    int64_t Id = 0;
    float FPS = 0;
};

/// Who plays, on what, and the current session.
struct AnalyticsData {
    explicit AnalyticsData(std::string id) { User.Id = std::move(id); }
    hive::User User;
    hive::Application Application;
    Session CurrentSession;
    int SessionAmount = 0;
    /// Milliseconds since 1970-01-01 UTC.
    int64_t FirstLoadTimestamp = 0;
    bool IsFirstSession() const { return SessionAmount < 2; }
};

}  // namespace hive
