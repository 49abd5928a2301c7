/*
 * Gathers what happens between start or resume and the next pause or quit into one session record
 * and uploads it as JSON. GetSession creates the record on first use, so game and ad reports need
 * no set-up of their own. OnFrame sorts frame time into loading, ad on screen and no ad, from
 * which SessionEnd works out times and frame rates. SessionEnd then posts the record and drops it,
 * and the next GetSession opens a new one with a new key.
 */
#include "kestrum/AnalyticsManager.h"

#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/AttributionManager.h"
#include "kestrum/MmpManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"
#include "kestrum/RequestManager.h"

namespace kestrum {

namespace {
// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}
// No frames or no time gives 0 instead of a division by zero; 120 frames in 2 seconds give 60.
float Rate(int frames, float seconds) {
    if (frames <= 0 || seconds <= 0) return 0;
    return static_cast<float>(frames) / seconds;
}
}  // namespace

void AnalyticsManager::OnStarted() {
    OvManager* root = ovManager();
    // Only the registered manager goes on, so a second one does not open its own session here.
    if (!root || root->analyticsManager != this) return;
    const OvServices& s = OvBootstrapper::Services();
    DeviceFacts facts = s.device ? s.device->Facts() : DeviceFacts{};
    _appData.device_key = facts.deviceKey;
    _appData.device_platform = 2;
    // The id stored earlier serves at first; the answer requested below goes to the same key,
    // which SessionEnd reads again before the upload.
    _appData.device_advertising_id = ADataManager::GetString(OvDataManager::ADVERTISING_ID, "");
    _appData.device_model = facts.model;
    _appData.device_os_version = facts.osVersion;
    _appData.device_memory_size = facts.memoryMb;
    _appData.device_processor_count = facts.processorCount;
    _appData.device_processor_frequency = facts.processorFrequencyMhz;
    _appData.device_processor_type = facts.processorType;
    _appData.game_key = root->ovConfig.gameOvId;
    _appData.game_version = facts.appVersion;
    _appData.game_ab_testing = root->abTestingManager ? root->abTestingManager->GetPlayerSample() : "";
    _appData.sdk_version = OvConfig::VERSION;
    if (s.device)
        s.device->RequestAdvertisingId(
            [](const std::string& id) { ADataManager::SetString(OvDataManager::ADVERTISING_ID, id); });
    SessionStart();
    _onStart = true;
}

void AnalyticsManager::OnCreated() {
    if (OvManager* root = Root()) root->analyticsManager = this;
}

double AnalyticsManager::GameClock() const {
    return GetRuntime().GetTime().time;
}

bool AnalyticsManager::AdOnScreen() const {
    OvManager* root = ovManager();
    return root && root->adsManager && root->adsManager->IsInterstitialOrRewardedVisible();
}

void AnalyticsManager::OnFrame() {
    float dt = GetTime().unscaledDeltaTime;
    bool counted = true;
    // With a frame time of 30.5 and a gap of 30, 0.5 seconds are added to a bucket, but the frame
    // itself is not counted.
    if (_resumeGap) {
        // This frame carries the time spent in the background; only what lies beyond it was played.
        dt = static_cast<float>(std::max(0.0, dt - *_resumeGap));
        _resumeGap.reset();
        counted = false;
    }
    // The first TIME_LOAD_NB counted frames are loading time and stay out of the frame rates.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += dt;
        if (counted) ++_timeNb;
    } else if (AdOnScreen()) {
        _fpsAdsTime += dt;
        if (counted) ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += dt;
        if (counted) ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::SessionStart() {
    if (!_appData.session) GetSession();
}

SessionData& AnalyticsManager::GetSession() {
    if (!_appData.session) {
        SessionData session;
        _sessionPlaytime = GameClock();
        session.key = CreateGUIDV4();
        const OvServices& s = OvBootstrapper::Services();
        DeviceFacts facts = s.device ? s.device->Facts() : DeviceFacts{};
        session.bundleID = facts.bundleId;
        session.mmp = GetMMP();
        session.mediation = "MEDIATION";
        session.installerName = facts.installerName;
        session.subplatform = "Google";
        _appData.session = std::move(session);
    }
    // Refreshed on each call, so attribution data that reaches the adapter after the session
    // opened is still picked up.
    OvManager* root = ovManager();
    AttributionManager* adapter =
        root && root->mmpManager ? root->mmpManager->attributionManager.TryGet() : nullptr;
    if (adapter && root->ovConfig.MmpAttribution)
        _appData.session->attribution = adapter->attributionData;
    else
        _appData.session->attribution.reset();
    return *_appData.session;
}

std::string AnalyticsManager::GetSessionJson() {
    return ToJson(GetSession(), true);
}

std::string AnalyticsManager::GetMMP() const {
    OvManager* root = ovManager();
    return root && root->ovConfig.MmpAttribution ? "ATTRIBUTION" : "";
}

// Clock seconds become whole milliseconds: from 10.0 to 12.5 gives 2500.
int AnalyticsManager::GetPlaytime(double start) const {
    return static_cast<int>((GameClock() - start) * 1000.0);
}

float AnalyticsManager::GetFps() const {
    return Rate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime);
}

float AnalyticsManager::GetFpsNoAds() const {
    return Rate(_fpsNoAdsNb, _fpsNoAdsTime);
}

float AnalyticsManager::GetFpsAds() const {
    return Rate(_fpsAdsNb, _fpsAdsTime);
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A level started over a running one closes that one's playtime first; its status is not
    // touched.
    if (_gameD) session.games[*_gameD].playtime = GetPlaytime(_gamePlaytime);
    GameData game;
    game.level = level;
    _gamePlaytime = GameClock();
    session.games.push_back(game);
    // An index, since a pointer into games could dangle when push_back reallocates.
    _gameD = session.games.size() - 1;
    ++session.nb_start;
}

void AnalyticsManager::OnGameFinished(bool levelComplete, const std::string& data) {
    if (!_gameD || !_appData.session) return;
    SessionData& session = GetSession();
    GameData& game = session.games[*_gameD];
    game.data = data;
    game.playtime = GetPlaytime(_gamePlaytime);
    // nb_start holds the levels started and not finished: three starts, one win and one loss leave
    // nb_start, nb_win and nb_lose at 1 each.
    --session.nb_start;
    if (levelComplete) {
        game.status = "WIN";
        ++session.nb_win;
    } else {
        game.status = "LOSE";
        ++session.nb_lose;
    }
    // A second finish for the same level now returns at the top.
    _gameD.reset();
}

void AnalyticsManager::AddInterstitialAdData(const AdData& ad) {
    GetSession().ads_interstitial.push_back(ad);
}

void AnalyticsManager::AddRewardedAdData(const AdData& ad) {
    GetSession().ads_rewarded.push_back(ad);
}

void AnalyticsManager::AddBannerAdData(const AdData& ad) {
    GetSession().ads_banner.push_back(ad);
}

void AnalyticsManager::AddInappAdAdData(const AdData& ad) {
    GetSession().ads_inapp.push_back(ad);
}

// Sums by name in order of first use: counts 2 and 3 for one name leave a single entry of 5.
void AnalyticsManager::AddEvent(const std::string& name, int count) {
    auto& events = GetSession().events;
    for (auto& [key, value] : events)
        if (key == name) {
            value += count;
            return;
        }
    events.emplace_back(name, count);
}

void AnalyticsManager::AddCustomEvent(int id, int count) {
    if (id < 0 || id > 63) {
        hf::Log::Error(
            "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have "
            "it "
            "between 0 and 63 included");
        return;
    }
    AddEvent("custom_event_" + std::to_string(id), count);
}

// Does nothing without an open session, so a quit right after a pause does not upload the same
// session twice.
void AnalyticsManager::SessionEnd() {
    if (!_appData.session) return;
    OvManager* root = ovManager();
    SessionData& session = GetSession();
    _appData.device_advertising_id = ADataManager::GetString(OvDataManager::ADVERTISING_ID, "");
    session.is_first = root && root->dataManager && root->dataManager->GetPlayerLaunchCount() == 1;
    session.is_consent_flow_shown = false;
    session.consent_flow_status = 0;
    session.playtime = GetPlaytime(_sessionPlaytime);
    session.time_load = RoundEven(_timeLoad);
    session.time_ads = RoundEven(_fpsAdsTime);
    session.time_no_ads = RoundEven(_fpsNoAdsTime);
    session.fps = RoundEven(GetFps());
    session.fps_ads = RoundEven(GetFpsAds());
    session.fps_no_ads = RoundEven(GetFpsNoAds());
    session.app_tracking_status = "";
    // Only a level still running has played until now; a finished one keeps its own playtime.
    if (_gameD && *_gameD + 1 == session.games.size())
        session.games.back().playtime = GetPlaytime(_gamePlaytime);
    if (root && root->requestManager) {
        RequestManager* requests = root->requestManager;
        requests->SendPost(requests->GetUrlEmpty("analytics/session"), ToJson(_appData), nullptr);
    }
    // Dropped even when no request manager took it; the level index goes too, as it refers to this
    // session's games.
    _appData.session.reset();
    _gameD.reset();
    _resumeGap.reset();
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!_onStart) return;
    auto* device = OvBootstrapper::Services().device;
    int64_t now = device ? device->UnixMilliseconds() : 0;
    if (paused) {
        SessionEnd();
        pauseTime = now;
    } else {
        SessionStart();
        // A pause at 1,000,000 ms and a resume at 1,030,000 give OnFrame a gap of 30 seconds; a
        // clock set back meanwhile gives 0, not a negative gap.
        _resumeGap = std::max<double>(0.0, static_cast<double>(now - pauseTime) / 1000.0);
    }
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    SessionEnd();
    // The upload gets a moment to leave before the process ends; a dead server costs at most that.
    OvManager* root = ovManager();
    if (root && root->requestManager) root->requestManager->Flush(1.0);
}

// Prints 128 random bits, with the version and variant bits forced, as groups of 8, 4, 4, 4 and 12
// hex digits: 32 digits, 4 dashes and the closing zero fill the 37 characters.
std::string AnalyticsManager::CreateGUIDV4() {
    static std::mt19937_64 engine{std::random_device{}()};
    uint64_t hi = engine(), lo = engine();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace kestrum
