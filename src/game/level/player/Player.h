#pragma once
// The player's character, as far as the player service and the level loop read it.
#include "game/level/characters/Character.h"

namespace hive {

/// The one character that the thumb steers.
class Player : public Character {};

}  // namespace hive
