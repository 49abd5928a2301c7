/*
 * Gives typed access to the layer's stored values through ADataManager and reports milestones to
 * the attribution side. The counters for watched ads and won levels run through CheckMmpEvent,
 * which sends an event through the root's mmpManager and stores a mark once it was taken. This
 * class keeps no copy of the values, so each getter reads the store again.
 */
#include "kestrum/OvDataManager.h"

#include "kestrum/MmpManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvManager.h"

namespace kestrum {

void OvDataManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->dataManager = this;
    // Written only when the key is absent, so later launches keep the first time and
    // GetDiffTimestamp measures from it.
    if (!ADataManager::HasKey(TIMESTAMP)) ADataManager::SetInt(TIMESTAMP, static_cast<int>(GetTimestamp()));
}

int OvDataManager::GetPlayerLaunchCount() const {
    return ADataManager::GetInt(PLAYER_LAUNCH_COUNT, 0);
}
void OvDataManager::SetPlayerLaunchCount(int count) {
    ADataManager::SetInt(PLAYER_LAUNCH_COUNT, count);
}
// A missing count reads as 0, so the first launch stores 1.
void OvDataManager::IncrementPlayerLaunchCount() {
    SetPlayerLaunchCount(GetPlayerLaunchCount() + 1);
}
int OvDataManager::GetPlayerGameCount() const {
    return ADataManager::GetInt(PLAYER_GAME_COUNT, 0);
}
void OvDataManager::SetPlayerGameCount(int count) {
    ADataManager::SetInt(PLAYER_GAME_COUNT, count);
}
void OvDataManager::IncrementPlayerGameCount() {
    SetPlayerGameCount(GetPlayerGameCount() + 1);
}
std::string OvDataManager::GetAdvertisingId() const {
    return ADataManager::GetString(ADVERTISING_ID, "");
}
void OvDataManager::SetAdvertisingId(const std::string& id) {
    ADataManager::SetString(ADVERTISING_ID, id);
}
bool OvDataManager::HasPlayerSample() const {
    return ADataManager::HasKey(AB_PLAYER_SAMPLE);
}
std::string OvDataManager::GetPlayerSample() const {
    return ADataManager::GetString(AB_PLAYER_SAMPLE, "");
}
void OvDataManager::SetPlayerSample(const std::string& sample) {
    ADataManager::SetString(AB_PLAYER_SAMPLE, sample);
}
void OvDataManager::DeletePlayerSample() {
    ADataManager::DeleteKey(AB_PLAYER_SAMPLE);
}
std::map<std::string, double> OvDataManager::GetAshfenRevenue() const {
    return ADataManager::GetDictionary(ASHFEN_REVENUE, "{}");
}
void OvDataManager::SetAshfenRevenue(const std::map<std::string, double>& revenue) {
    ADataManager::SetDictionary(ASHFEN_REVENUE, revenue);
}
// Tells a stored choice from the default: GetLanguage returns "EN" in both cases when nothing or
// "EN" was stored.
bool OvDataManager::HasLanguage() const {
    return ADataManager::HasKey(LANGUAGE);
}
std::string OvDataManager::GetLanguage() const {
    return ADataManager::GetString(LANGUAGE, "EN");
}
void OvDataManager::SetLanguage(const std::string& lang) {
    ADataManager::SetString(LANGUAGE, lang);
}
int OvDataManager::GetInterstitialsNb() const {
    return ADataManager::GetInt(INTERSTITIALS_NB, 0);
}
void OvDataManager::IncrementInterstitialsNb() {
    int count = GetInterstitialsNb() + 1;
    // The new count is stored before the milestone check, so it stands whether or not an adapter
    // takes the event.
    ADataManager::SetInt(INTERSTITIALS_NB, count);
    CheckMmpEvent(count, _interstitialsWatchedMilestones, "_interstitials_watched");
}
int OvDataManager::GetRewardedsNb() const {
    return ADataManager::GetInt(REWARDEDS_NB, 0);
}
void OvDataManager::IncrementRewardedsNb() {
    int count = GetRewardedsNb() + 1;
    ADataManager::SetInt(REWARDEDS_NB, count);
    CheckMmpEvent(count, _rewardedsWatchedMilestones, "_rewardeds_watched");
}
bool OvDataManager::GetDebugWindowOpened() const {
    return ADataManager::GetBool(DEBUG_OPENED, false);
}
void OvDataManager::SetDebugWindowOpened(bool opened) {
    ADataManager::SetBool(DEBUG_OPENED, opened);
}
bool OvDataManager::IsMmpEventSent(const std::string& name) const {
    return ADataManager::GetBool(std::string(MMP_EVENT) + name, false);
}
// Setting false removes the bar, so CheckMmpEvent may send that event again when its value next
// matches.
void OvDataManager::SetMmpEventSent(const std::string& name, bool value) {
    ADataManager::SetBool(std::string(MMP_EVENT) + name, value);
}

// Only an exact match counts. With a count of 10 and "_interstitials_watched" the event is
// "10_interstitials_watched", marked under "MMP_EVENT_10_interstitials_watched"; a count of 11
// matches nothing.
void OvDataManager::CheckMmpEvent(int value, const std::vector<int>& milestones,
                                  const std::string& endString) {
    for (int milestone : milestones) {
        if (value != milestone) continue;
        std::string name = std::to_string(value) + endString;
        if (IsMmpEventSent(name)) continue;
        OvManager* root = ovManager();
        // Marked only once an adapter took it, so that a milestone reached before the attribution SDK
        // starts is not lost for good.
        if (root && root->mmpManager && root->mmpManager->SendEvent(name)) SetMmpEventSent(name, true);
        return;
    }
}

// The level number itself is the value, not a tally of wins: winning level 5 sends
// "5_level_reached", and winning level 6 sends nothing. Winning a milestone level again tries once
// more if its event was not taken before.
void OvDataManager::IncrementLevelPlayed(int level, bool win) {
    if (!win) return;
    CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
}

int64_t OvDataManager::GetTimestamp() {
    auto* device = OvBootstrapper::Services().device;
    int64_t ms = device ? device->UnixMilliseconds() : 0;
    // Whole-number division drops the milliseconds: 1999 ms gives 1 s. Without a device the result
    // is 0.
    return ms / 1000;
}

int64_t OvDataManager::GetDiffTimestamp() const {
    return GetTimestamp() - ADataManager::GetInt(TIMESTAMP, 0);
}

}  // namespace kestrum
