#pragma once
// Runs the publisher layer on in-memory platform services, the SDK stand-ins and a copy of the assets
// whose configuration each test writes.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvPlatform.h"
#include "sdk/StandInSdks.h"
#include "support/RuntimeFixture.h"

namespace kestrum::test {

/// A preference store in memory. `Save` copies the live values to the "device"; a relaunch reads back
/// only what was saved, as a process that died would.
class MemoryStore : public IKeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    int GetInt(const std::string& key, int d) const override { return Get<int>(key, d); }
    void SetInt(const std::string& key, int v) override { live[key] = v; }
    float GetFloat(const std::string& key, float d) const override { return Get<float>(key, d); }
    void SetFloat(const std::string& key, float v) override { live[key] = v; }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return Get<std::string>(key, d);
    }
    void SetString(const std::string& key, const std::string& v) override { live[key] = v; }
    bool HasKey(const std::string& key) const override { return live.count(key) > 0; }
    void DeleteKey(const std::string& key) override { live.erase(key); }
    void DeleteAll() override { live.clear(); }
    void Save() override {
        saved = live;
        ++saves;
    }
    void Relaunch() { live = saved; }

    std::map<std::string, Value> live, saved;
    int saves = 0;

private:
    template <class T>
    T Get(const std::string& key, const T& d) const {
        auto it = live.find(key);
        if (it == live.end()) return d;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return d;
    }
};

/// A device with facts, language and clock that a test sets.
class FakeDevice : public IOvDevice {
public:
    DeviceFacts Facts() const override { return facts; }
    std::string SystemLanguage() const override { return language; }
    int64_t UnixMilliseconds() const override { return nowMs; }
    bool IsTestBuild() const override { return testBuild; }
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override { done(advertisingId); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    DeviceFacts facts{"device-1", "Pixel", "Android 14",    8192,   8, 2400,
                      "arm64",    "1.4.0", "com.hive.fall", "store"};
    std::string language = "English";
    int64_t nowMs = 1'700'000'000'000;
    bool testBuild = false;
    std::string advertisingId = "ad-id-1";
    std::vector<std::string> openedUrls;
};

/// Keeps every post; a test can answer them.
class RecordingPoster : public IHttpPoster {
public:
    struct Request {
        std::string url, body;
        HttpHeaders headers;
        std::function<void(const HttpResult&)> done;
    };
    void Post(const std::string& url, std::string body, const HttpHeaders& headers,
              std::function<void(const HttpResult&)> done) override {
        posts.push_back({url, std::move(body), headers, std::move(done)});
    }
    void Flush(double seconds) override { flushes.push_back(seconds); }
    std::vector<Request> posts;
    std::vector<double> flushes;
};

class KestrumTest : public hf::test::RuntimeTest {
protected:
    void TearDown() override;
    /// The configuration's keys, written as JSON members: R"("AndroidRewarded": "r1")".
    void Configure(std::string members) { _config = std::move(members); }
    /// A configuration with every ad unit, the server and the attribution key set.
    static std::string FullConfig(const std::string& extra = "");
    /// Starts the layer and runs its first frame.
    OvManager& Launch();
    /// Quits, ends the runtime and launches again on what the store saved.
    OvManager& Relaunch();
    /// Frames until the stand-ins have answered.
    void Settle(int frames = 3) { Step(frames); }
    /// The parsed session documents posted so far (the JSON texts).
    std::vector<std::string> PostedBodies() const;

    OvManager& Ov() { return *OvManager::instance; }
    sdk::StandInSdks& Sdks() { return *_sdks; }
    hf::AssetStore& Assets() { return *_store; }
    std::string StoredString(const std::string& storedName) const;
    int StoredInt(const std::string& storedName) const;

    MemoryStore store;
    FakeDevice device;
    RecordingPoster poster;
    IHttpPoster* http = &poster;
    /// Files to write into the assets copy before launch, by resource file name.
    std::map<std::string, std::string> extraAssets;
    /// Files of the assets copy to leave out, by resource file name.
    std::vector<std::string> removedAssets;
    /// Launches with the interface module, so that the layer's canvases lay out, take taps and draw.
    bool withUi = false;

private:
    void MakeAssets();
    std::string _config;
    std::unique_ptr<hf::test::TempFolder> _assets;
    std::unique_ptr<hf::AssetStore> _store;
    sdk::StandInSdks* _sdks = nullptr;
};

}  // namespace kestrum::test
