#pragma once
// The game-facing list of analytics reports.
#include <string>

namespace hive {

/// What the game reports of what the player does; fire and forget.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void TrackWeaponUpgrade(const std::string& weaponId, int newLevel, const std::string& currency,
                                    int price) = 0;
    virtual void TrackWeaponEquip(const std::string& weaponId) = 0;
    virtual void TrackWeaponUnlock(const std::string& weaponId) = 0;
    virtual void TrackSkillRouletteStart(int gemPrice) = 0;
    virtual void TrackSkillChosen(int skillId) = 0;
};

}  // namespace hive
