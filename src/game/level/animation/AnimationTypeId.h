#pragma once
// The requests that the game makes of a character's animator, and the names of the clip events.
#include "engine/core/Enum.h"

namespace hive {

HF_ENUM(AnimationTypeId, int, Unknown = 0, Attack = 1, StopAttack = 2, Death = 3, LevelUP = 4, Win = 5)

/// The names that clips pass to their dispatcher.
namespace AnimationEvents {
inline constexpr const char* AttackHit = "attack_hit";
inline constexpr const char* AttackEnd = "attack_end";
inline constexpr const char* CharacterLeftStep = "character_step_left";
inline constexpr const char* CharacterRightStep = "character_step_right";
inline constexpr const char* DeathEnd = "death_end";
}  // namespace AnimationEvents

}  // namespace hive
