/*
 * Turns picked-up items into experience and levels, with targets taken from the balance data. A
 * gain is added, checked against the target and then reported, so handlers of either signal see
 * the counters already updated.
 */
#include "game/level/loop/LevelExperienceController.h"

#include <algorithm>

#include "game/data/StaticDataService.h"

namespace hive {

LevelExperienceController::LevelExperienceController(IStaticDataService& staticData)
    : _defaults(staticData.Balance().ExperienceDefaults) {
    SetTarget();
}

void LevelExperienceController::GetExpForPickable(PickableItemTypeID type) {
    int gain = _defaults.GetExperienceForPickable(type);
    // Both values are saved because a level-up changes them: with 8 of 10 and a gain of 5, the
    // amount ends at 3 and the event carries 13 / 10 = 1.3.
    int targetBefore = _currentLevelTarget;
    int amountBefore = _currentExperienceAmount;
    _currentExperienceAmount += gain;
    CheckLevelUp();
    ExperienceChanged.Raise(static_cast<float>(amountBefore + gain) / static_cast<float>(targetBefore));
}

float LevelExperienceController::Percent() const {
    return static_cast<float>(_currentExperienceAmount) / static_cast<float>(_currentLevelTarget);
}

void LevelExperienceController::SetTarget() {
    auto& targets = _defaults.ExperienceToUnlock;
    if (targets.empty()) throw hf::InvalidOperationError("the balance has no experience targets");
    // Past the end of the table the last target repeats: with 3 targets, level 5 uses index 2.
    size_t index = std::min(static_cast<size_t>(_currentExperienceLevel), targets.size() - 1);
    _currentLevelTarget = targets[index];
}

void LevelExperienceController::CheckLevelUp() {
    if (_currentExperienceAmount < _currentLevelTarget) return;
    // One level-up per gain: a surplus that already covers the next target waits for the next gain.
    _currentExperienceLevel += 1;
    // The old target must be subtracted before SetTarget replaces it.
    _currentExperienceAmount -= _currentLevelTarget;
    SetTarget();
    LevelUp.Raise();
}

}  // namespace hive
