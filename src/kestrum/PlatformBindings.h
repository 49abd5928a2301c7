/*
 * Forwards the layer's store, HTTP and device calls to the runtime objects given at construction.
 * Nothing is cached here, so each read reflects what the runtime reports at that moment; the one
 * value kept is the test-build flag. The adapters hold plain references and own nothing, so the
 * runtime objects must outlive them.
 */
#pragma once
// The layer's narrow platform interfaces fitted to the runtime's own preference store, HTTP client and
// device information.
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "kestrum/OvPlatform.h"

namespace kestrum {

// Passes keys, values and defaults through unchanged, so the layer shares one key space with
// whatever else uses the same Preferences object. A key written elsewhere is visible here, and
// DeleteAll is not limited to the layer's keys.
class PreferencesStore : public IKeyValueStore {
public:
    explicit PreferencesStore(hf::Preferences& preferences) : _p(preferences) {}
    int GetInt(const std::string& key, int defaultValue) const override {
        return _p.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { _p.SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return _p.GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { _p.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return _p.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { _p.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return _p.HasKey(key); }
    void DeleteKey(const std::string& key) override { _p.DeleteKey(key); }
    void DeleteAll() override { _p.DeleteAll(); }
    void Save() override { _p.Save(); }

private:
    hf::Preferences& _p;
};

/// Posts through the runtime's client, which is pumped every frame and also while the game is paused.
class PlatformHttpPoster : public IHttpPoster {
public:
    explicit PlatformHttpPoster(hf::HttpClient& client) : _client(client) {}
    void Post(const std::string& url, std::string body, const HttpHeaders& headers,
              std::function<void(const HttpResult&)> done) override;
    // The time limit is in seconds on both sides, so it needs no conversion.
    void Flush(double seconds) override { _client.Flush(seconds); }

private:
    hf::HttpClient& _client;
};

// Answers from the platform object, except for the test-build flag.
class PlatformDevice : public IOvDevice {
public:
    PlatformDevice(hf::IPlatform& platform, bool testBuild) : _platform(platform), _testBuild(testBuild) {}
    DeviceFacts Facts() const override;
    std::string SystemLanguage() const override { return _platform.Device().language; }
    int64_t UnixMilliseconds() const override { return _platform.WallClockMilliseconds(); }
    bool IsTestBuild() const override { return _testBuild; }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override;
    void OpenUrl(const std::string& url) override { _platform.OpenUrl(url); }

private:
    hf::IPlatform& _platform;
    // Decided by whoever creates the object and fixed for its lifetime.
    bool _testBuild;
};

}  // namespace kestrum
