#pragma once
// The publisher layer's persistent counters and flags, and the attribution milestones they reach.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kestrum/ADataManager.h"
#include "kestrum/BaseManager.h"

namespace kestrum {

/// Keys, counters and milestone checks of the layer's stored state.
class OvDataManager : public BaseManager {
public:
    static constexpr const char* PLAYER_LAUNCH_COUNT = "OV_PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "OV_PLAYER_GAME_COUNT";
    static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr const char* AB_PLAYER_SAMPLE = "OV_PLAYER_SAMPLE";
    static constexpr const char* ASHFEN_REVENUE = "ASHFEN_REVENUE";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr const char* TIMESTAMP = "TIMESTAMP";
    static constexpr const char* DEBUG_OPENED = "DEBUG_OPENED";
    static constexpr const char* MMP_EVENT = "MMP_EVENT_";

    void OnCreated() override;

    int GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int count);
    void IncrementPlayerLaunchCount();
    int GetPlayerGameCount() const;
    void SetPlayerGameCount(int count);
    void IncrementPlayerGameCount();
    std::string GetAdvertisingId() const;
    void SetAdvertisingId(const std::string& id);
    bool HasPlayerSample() const;
    std::string GetPlayerSample() const;
    void SetPlayerSample(const std::string& sample);
    void DeletePlayerSample();
    std::map<std::string, double> GetAshfenRevenue() const;
    void SetAshfenRevenue(const std::map<std::string, double>& revenue);
    bool HasLanguage() const;
    std::string GetLanguage() const;
    void SetLanguage(const std::string& lang);
    int GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const;
    void IncrementRewardedsNb();
    bool GetDebugWindowOpened() const;
    void SetDebugWindowOpened(bool opened);
    bool IsMmpEventSent(const std::string& name) const;
    void SetMmpEventSent(const std::string& name, bool value);

    /// Sends `value` + `endString` once per installation when `value` is one of `milestones`.
    void CheckMmpEvent(int value, const std::vector<int>& milestones, const std::string& endString);
    /// A level ended; a won level may reach a level milestone.
    void IncrementLevelPlayed(int level, bool win);

    /// Now in Unix seconds.
    static int64_t GetTimestamp();
    /// Seconds since the first launch.
    int64_t GetDiffTimestamp() const;

    const std::vector<int> _interstitialsWatchedMilestones{10, 15, 20};
    const std::vector<int> _rewardedsWatchedMilestones{2, 5, 7};
    const std::vector<int> _levelsReachedMilestones{3,  5,   7,   10,  15,  20,  25,  30, 40,
                                                    50, 100, 150, 200, 250, 300, 400, 500};
};

}  // namespace kestrum
