/*
 * Builds the addresses and supplies the identifying values for the layer's requests, and hands
 * finished JSON to the bound HTTP poster. GetUrlEmpty and SendPost work as a pair: without a
 * configured base the address comes out empty, and SendPost drops a request with an empty address.
 * Values whose source is not there yet are reported as empty strings, so callers need no null
 * checks.
 */
#include "kestrum/RequestManager.h"

#include "engine/core/Log.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"

namespace kestrum {

void RequestManager::OnCreated() {
    if (OvManager* root = Root()) root->requestManager = this;
}

std::string RequestManager::URL_PROD() const {
    OvManager* root = ovManager();
    return root ? root->ovConfig.URL_PROD : std::string();
}

std::string RequestManager::GetUrlEmpty(const std::string& route) const {
    std::string base = URL_PROD();
    if (base.empty()) return {};
    // With VERSION 6, a base ending in "/v" and the route "events" give an address ending in
    // "/v6/events".
    return base + std::to_string(VERSION) + "/" + route;
}

void RequestManager::SendPost(const std::string& url, const std::string& json, OnComplete onComplete) {
    auto* http = OvBootstrapper::Services().http;
    // No address, no connection: the shipped configuration leaves the server's address empty.
    if (url.empty() || !http) return;
    // Stays empty when the caller wants no answer, and the poster then ignores the result.
    std::function<void(const HttpResult&)> done;
    if (onComplete) {
        // The address is copied into the callback because the answer arrives on a later frame,
        // when the caller's string may be gone.
        done = [url, onComplete = std::move(onComplete)](const HttpResult& result) {
            if (result.transportError) {
                hf::Log::Error("[RequestManager][ERROR] {} {}", url, result.error);
                onComplete(std::nullopt);
            } else {
                onComplete(result.body);
            }
        };
    }
    http->Post(url, json, {{"Content-Type", "application/json"}}, std::move(done));
    DebugLog("[POST] " + url + " = " + json);
}

void RequestManager::Flush(double seconds) {
    if (auto* http = OvBootstrapper::Services().http) http->Flush(seconds);
}

std::string RequestManager::GetDeviceKey() const {
    return OvConfig::deviceKey();
}

std::string RequestManager::GetDeviceAdvertisingId() const {
    return ADataManager::GetString(OvDataManager::ADVERTISING_ID, "");
}

std::string RequestManager::GetAdvertisingId() const {
    return GetDeviceAdvertisingId();
}

std::string RequestManager::GetGameKey() const {
    OvManager* root = ovManager();
    return root ? root->ovConfig.gameOvId : std::string();
}

std::string RequestManager::GetGameVersion() const {
    auto* device = OvBootstrapper::Services().device;
    return device ? device->Facts().appVersion : std::string();
}

std::string RequestManager::GetGameAbTesting() const {
    OvManager* root = ovManager();
    return root && root->abTestingManager ? root->abTestingManager->GetPlayerSample() : std::string();
}

void RequestManager::DebugLog(const std::string& message) const {
    OvManager* root = ovManager();
    if (!root || !HasFlag(root->ovConfig.activeLogs, OvLogCategories::Requests)) return;
    // The game key unlocks the debug window: it never reaches a log.
    std::string text = message;
    const std::string& key = root->ovConfig.gameOvId;
    // An empty key must be skipped: it would be found at every position and the loop would never
    // end. The search resumes three characters on, just past the inserted stars.
    if (!key.empty())
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 3))
            text.replace(at, key.size(), "***");
    hf::Log::Info("[Kestrum - Request]{}", text);
}

}  // namespace kestrum
