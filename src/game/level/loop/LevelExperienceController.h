#pragma once
// Experience gathered in the running level and its level-ups.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"

namespace hive {

class IStaticDataService;
struct ExperienceDefaults;

/// Counts experience toward the next level-up; each level-up starts a perk choice.
class LevelExperienceController : public hf::Tracked {
public:
    explicit LevelExperienceController(IStaticDataService& staticData);

    /// Adds the experience of the item; raises `LevelUp` (at most once) and then `ExperienceChanged`.
    void GetExpForPickable(PickableItemTypeID type);

    int CurrentExperienceLevel() const { return _currentExperienceLevel; }
    int CurrentExperienceAmount() const { return _currentExperienceAmount; }
    int CurrentLevelTarget() const { return _currentLevelTarget; }
    float Percent() const;

    /// The amount before the gain plus the gain, over the target before the gain: 1 or more on a level-up.
    hf::Signal<float> ExperienceChanged;
    hf::Signal<> LevelUp;

private:
    void SetTarget();
    void CheckLevelUp();

    const ExperienceDefaults& _defaults;
    int _currentExperienceLevel = 0;
    int _currentExperienceAmount = 0;
    int _currentLevelTarget = 0;
};

}  // namespace hive
