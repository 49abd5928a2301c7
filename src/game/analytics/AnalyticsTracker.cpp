/*
 * Translates what happens in the game into progression and design calls on the analytics chain,
 * fixing the event names and the order of their segments in one place. Names and ids from the game
 * pass through S, level numbers through L and results through Score, so that equal things are
 * reported under equal text. Level starts and ends also go straight to the publisher layer, before
 * the chain is called.
 */
#include "game/analytics/AnalyticsTracker.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/analytics/KestrumAnalyticsService.h"
#include "game/analytics/SdkAnalyticService.h"

namespace hive {

// Game indices start at zero and reported levels at one: index 0 gives "l1".
std::string AnalyticsTracker::L(int levelIndex) {
    return S("l" + std::to_string(levelIndex + 1));
}

// Takes a fraction, not a percentage, and limits it to 0 to 1 before scaling: 0.87 gives "s87" and
// 1.3 gives "s100".
std::string AnalyticsTracker::Score(float scorePercent) {
    double clamped = std::clamp(static_cast<double>(scorePercent), 0.0, 1.0);
    return "s" + std::to_string(hf::RoundHalfToEven(clamped * 100.0));
}

// Uses the SDK back-end's own segment rule, so the other back-ends get the same cleaned text; the
// SDK back-end cleaning it again does no harm.
std::string AnalyticsTracker::S(const std::string& value) {
    return SdkAnalyticService::SanitizeDesignSegment(value);
}

void AnalyticsTracker::TrackGameLoadStart() {
    _analytics.SendDesignEvent("load", "game", "start");
}
void AnalyticsTracker::TrackGameLoadEnd() {
    _analytics.SendDesignEvent("load", "game", "end");
}

void AnalyticsTracker::TrackSceneLoadStart(const std::string& sceneName) {
    _analytics.SendDesignEvent("load", S(sceneName), "start");
}

void AnalyticsTracker::TrackSceneLoadEnd(const std::string& sceneName) {
    _analytics.SendDesignEvent("load", S(sceneName), "end");
}

void AnalyticsTracker::TrackLobbyEnter() {
    _analytics.SendDesignEvent("lobby", "enter");
}

void AnalyticsTracker::TrackLobbyLevelSelect(int levelIndex) {
    _analytics.SendDesignEvent("lobby", "level", L(levelIndex));
}

void AnalyticsTracker::TrackLobbyPlay(int levelIndex) {
    _analytics.SendDesignEvent("lobby", "play", L(levelIndex));
}

void AnalyticsTracker::TrackLevelStart(int levelIndex) {
    // The publisher layer is told by a static call, outside the chain, so it hears of the level
    // once however many back-ends there are.
    KestrumAnalyticsService::NotifyLevelStarted(levelIndex);
    _analytics.SendProgression(ProgressionStatus::Start, "level", L(levelIndex));
    _analytics.SendDesignEvent("level", "start", L(levelIndex));
}

void AnalyticsTracker::TrackLevelWin(int levelIndex, float scorePercent, int coins, int gems) {
    KestrumAnalyticsService::NotifyLevelFinished(true);
    _analytics.SendProgression(ProgressionStatus::Complete, L(levelIndex), S(Score(scorePercent)));
    _analytics.SendDesignEvent("level", "win", L(levelIndex), S(Score(scorePercent)));
    // Rewards of zero or less are not reported. The amount is sent as a segment, not as a value,
    // so each different amount makes its own event id: 25 coins give "reward:coin:25".
    if (coins > 0) _analytics.SendDesignEvent("reward", "coin", std::to_string(coins));
    if (gems > 0) _analytics.SendDesignEvent("reward", "gem", std::to_string(gems));
}

void AnalyticsTracker::TrackLevelLose(int levelIndex, float scorePercent) {
    KestrumAnalyticsService::NotifyLevelFinished(false);
    _analytics.SendProgression(ProgressionStatus::Fail, L(levelIndex), S(Score(scorePercent)));
    _analytics.SendDesignEvent("level", "lose", L(levelIndex), S(Score(scorePercent)));
}

void AnalyticsTracker::TrackPerkWindowOpen() {
    _analytics.SendDesignEvent("perk", "window", "open");
}

void AnalyticsTracker::TrackPerkChosen(const std::string& perkChain, int perkLevel) {
    // The perk's level goes out as it is given, without the shift by one that L makes for level
    // indices.
    _analytics.SendDesignEvent("perk", "pick", S(perkChain), S(std::to_string(perkLevel)));
}

void AnalyticsTracker::TrackPerkCurrencyChosen(const std::string& currency) {
    _analytics.SendDesignEvent("perk", "currency", S(currency));
}

void AnalyticsTracker::TrackWeaponUpgrade(const std::string& weaponId, int newLevel,
                                          const std::string& currency, int price) {
    (void)newLevel;  // not reported
    // Currency and price share one segment: S turns the colon between them into an underscore, so
    // "gold" and 50 become "gold_50".
    _analytics.SendDesignEvent("weapon", "upgrade", S(weaponId), S(currency + ":" + std::to_string(price)));
}

void AnalyticsTracker::TrackWeaponEquip(const std::string& weaponId) {
    _analytics.SendDesignEvent("weapon", "equip", S(weaponId));
}

void AnalyticsTracker::TrackWeaponUnlock(const std::string& weaponId) {
    _analytics.SendDesignEvent("weapon", "unlock", S(weaponId));
}

void AnalyticsTracker::TrackSkillRouletteStart(int gemPrice) {
    // The valued overload takes a ready id, so its colon stays a separator: the event is
    // "skill:buy" and the price is its number.
    _analytics.SendDesignEvent("skill:buy", static_cast<float>(gemPrice));
}

void AnalyticsTracker::TrackSkillChosen(int skillId) {
    // The number here is the skill's id, not an amount, so a sum or average over this event says
    // nothing.
    _analytics.SendDesignEvent("skill:pick", static_cast<float>(skillId));
}

void AnalyticsTracker::TrackSkillReroll(int gemPrice) {
    _analytics.SendDesignEvent("skill:reroll", static_cast<float>(gemPrice));
}

void AnalyticsTracker::TrackPauseOpen() {
    _analytics.SendDesignEvent("pause", "open");
}
void AnalyticsTracker::TrackPauseContinue() {
    _analytics.SendDesignEvent("pause", "continue");
}

void AnalyticsTracker::TrackLevelContinue(int levelIndex) {
    _analytics.SendDesignEvent("level", "continue", L(levelIndex));
}

void AnalyticsTracker::TrackFlowRestart(const std::string& source) {
    _analytics.SendDesignEvent("flow", "restart", S(source));
}

}  // namespace hive
