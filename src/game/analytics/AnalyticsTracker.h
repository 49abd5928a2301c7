#pragma once
// The one door through which the game reports what the player does.
#include <string>

#include "game/analytics/AnalyticService.h"

namespace hive {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void TrackGameLoadStart() = 0;
    virtual void TrackGameLoadEnd() = 0;
    virtual void TrackSceneLoadStart(const std::string& sceneName) = 0;
    virtual void TrackSceneLoadEnd(const std::string& sceneName) = 0;
    virtual void TrackLobbyEnter() = 0;
    virtual void TrackLobbyLevelSelect(int levelIndex) = 0;
    virtual void TrackLobbyPlay(int levelIndex) = 0;
    virtual void TrackLevelStart(int levelIndex) = 0;
    virtual void TrackLevelWin(int levelIndex, float scorePercent, int coins, int gems) = 0;
    virtual void TrackLevelLose(int levelIndex, float scorePercent) = 0;
    virtual void TrackPerkWindowOpen() = 0;
    virtual void TrackPerkChosen(const std::string& perkChain, int perkLevel) = 0;
    virtual void TrackPerkCurrencyChosen(const std::string& currency) = 0;
    virtual void TrackWeaponUpgrade(const std::string& weaponId, int newLevel, const std::string& currency,
                                    int price) = 0;
    virtual void TrackWeaponEquip(const std::string& weaponId) = 0;
    virtual void TrackWeaponUnlock(const std::string& weaponId) = 0;
    virtual void TrackSkillRouletteStart(int gemPrice) = 0;
    virtual void TrackSkillChosen(int skillId) = 0;
    virtual void TrackSkillReroll(int gemPrice) = 0;
    virtual void TrackPauseOpen() = 0;
    virtual void TrackPauseContinue() = 0;
    virtual void TrackLevelContinue(int levelIndex) = 0;
    virtual void TrackFlowRestart(const std::string& source) = 0;
};

/// Turns each report into design and progression events for the back-end chain.
class AnalyticsTracker : public IAnalyticsTracker {
public:
    explicit AnalyticsTracker(AnalyticService& analytics) : _analytics(analytics) {}

    /// "l" and the one-based level number.
    static std::string L(int levelIndex);
    /// "s" and the share clamped to [0, 1] as a whole percentage, rounded half to even.
    static std::string Score(float scorePercent);
    static std::string S(const std::string& value);

    void TrackGameLoadStart() override;
    void TrackGameLoadEnd() override;
    void TrackSceneLoadStart(const std::string& sceneName) override;
    void TrackSceneLoadEnd(const std::string& sceneName) override;
    void TrackLobbyEnter() override;
    void TrackLobbyLevelSelect(int levelIndex) override;
    void TrackLobbyPlay(int levelIndex) override;
    void TrackLevelStart(int levelIndex) override;
    void TrackLevelWin(int levelIndex, float scorePercent, int coins, int gems) override;
    void TrackLevelLose(int levelIndex, float scorePercent) override;
    void TrackPerkWindowOpen() override;
    void TrackPerkChosen(const std::string& perkChain, int perkLevel) override;
    void TrackPerkCurrencyChosen(const std::string& currency) override;
    void TrackWeaponUpgrade(const std::string& weaponId, int newLevel, const std::string& currency,
                            int price) override;
    void TrackWeaponEquip(const std::string& weaponId) override;
    void TrackWeaponUnlock(const std::string& weaponId) override;
    void TrackSkillRouletteStart(int gemPrice) override;
    void TrackSkillChosen(int skillId) override;
    void TrackSkillReroll(int gemPrice) override;
    void TrackPauseOpen() override;
    void TrackPauseContinue() override;
    void TrackLevelContinue(int levelIndex) override;
    void TrackFlowRestart(const std::string& source) override;

private:
    AnalyticService& _analytics;
};

}  // namespace hive
