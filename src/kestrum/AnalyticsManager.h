#pragma once
// The publisher's session analytics: one record per session, posted at every pause and at quit.
#include <cstdint>
#include <optional>
#include <string>

#include "kestrum/AnalyticsRecords.h"
#include "kestrum/BaseManager.h"

namespace kestrum {

/// Builds the session record (device, games, ads, frame rate, attribution) and uploads it.
class AnalyticsManager : public BaseManager {
public:
    static constexpr int TIME_LOAD_NB = 10;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, const std::string& data);

    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void InappAdShow() { AddEvent("inapp_show", 1); }
    void InappAdClick() { AddEvent("inapp_click", 1); }
    void AddInterstitialAdData(const AdData& ad);
    void AddRewardedAdData(const AdData& ad);
    void AddBannerAdData(const AdData& ad);
    void AddInappAdAdData(const AdData& ad);
    void AddEvent(const std::string& name, int count);
    void AddCustomEvent(int id, int count);

    /// The current session, made when there is none; its attribution is read again at every call.
    SessionData& GetSession();
    std::string GetSessionJson();
    std::string GetMMP() const;
    int GetPlaytime(double start) const;
    float GetFps() const;
    float GetFpsNoAds() const;
    float GetFpsAds() const;
    static std::string CreateGUIDV4();

    const AppData& Data() const { return _appData; }
    bool HasSession() const { return _appData.session.has_value(); }

private:
    void SessionStart();
    void SessionEnd();
    double GameClock() const;
    bool AdOnScreen() const;

    bool _onStart = false;
    AppData _appData;
    std::optional<size_t> _gameD;  // index in the session's games of the level in progress
    double _gamePlaytime = 0;
    double _sessionPlaytime = 0;
    float _timeLoad = 0;
    int _timeNb = 0;
    float _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    float _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
    int64_t pauseTime = 0;  // Unix milliseconds of the last pause
    // The background time that the first frame after a resume carries, still to be taken off.
    std::optional<double> _resumeGap;
};

}  // namespace kestrum
