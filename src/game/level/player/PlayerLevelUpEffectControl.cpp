/*
 * Connects to the level's experience controller when constructed and plays the particle effect
 * each time its LevelUp signal fires.
 */
#include "game/level/player/PlayerLevelUpEffectControl.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"

namespace hive {

void PlayerLevelUpEffectControl::Describe(hf::Fields& fields) {
    fields.Required("_effect", _effect);
    fields.Constructor(this, &PlayerLevelUpEffectControl::Constructor);
}

void PlayerLevelUpEffectControl::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
    _levelLoopService->ExperienceController().LevelUp.Connect(this, &PlayerLevelUpEffectControl::OnLevelUp);
}

void PlayerLevelUpEffectControl::OnLevelUp() {
    // The effect is looked up at each level-up, so one that has been destroyed is simply not
    // played.
    if (hf::ParticleSystem* effect = _effect.TryGet()) effect->Play();
}

}  // namespace hive
