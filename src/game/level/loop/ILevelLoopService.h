#pragma once
// The hub of a running level as the per-level objects and the perks see it.
#include "game/data/LevelStaticData.h"

namespace hive {

class IStaticDataService;
class IWeaponsService;
class LevelExperienceController;

/// Hands out the current level's objects; they are read anew each time, since every level start
/// replaces them.
class ILevelLoopService {
public:
    virtual ~ILevelLoopService() = default;
    virtual LevelExperienceController& ExperienceController() = 0;
    /// The current level's static data, read from the level manager on every call.
    virtual const LevelStaticData& CurrentLevelData() const = 0;
    virtual IStaticDataService& StaticData() = 0;
    virtual IWeaponsService& WeaponsService() = 0;
};

}  // namespace hive
