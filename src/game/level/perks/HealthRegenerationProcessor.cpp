/*
 * Heals the hurt player whenever a timer reaches the perk's cooldown. `Update` moves the timer and
 * calls `AddLife`, which resets it and heals; `Init` calls `AddLife` directly for the first heal.
 * At full health both return early and leave the timer where it stood.
 */
#include "game/level/perks/HealthRegenerationProcessor.h"

#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/Player.h"

namespace hive {

namespace {
HealthRegenerationCalculator& Calculator(Player& player) {
    return player.LevelLoopService()->LevelPerkService().ProgressCalculator().HealthRegeneration;
}
}  // namespace

void HealthRegenerationProcessor::Init(Player& player) {
    _player = &player;
    AddLife();
}

void HealthRegenerationProcessor::AddLife() {
    Player* player = _player.TryGet();
    if (!player) return;
    Health& health = player->Health();
    if (health.Value() >= health.MaxValue()) return;
    _timer = 0;
    health.Heal(Calculator(*player).RegenerationHealthAmount());
}

void HealthRegenerationProcessor::Update() {
    Player* player = _player.TryGet();
    if (!player) return;
    Health& health = player->Health();
    if (health.Value() >= health.MaxValue()) return;
    // Read every frame, so a cooldown perk also affects a count already in progress.
    float cooldown = Calculator(*player).Cooldown();
    float step = player->GetTime().deltaTime;
    // Moves toward the cooldown, also down when a perk has shortened it below the time already counted.
    if (std::abs(cooldown - _timer) <= step) {
        // With 1.9 counted, a cooldown of 2 and a step of 0.2, the gap of 0.1 fits into the step
        // and the heal comes now.
        _timer = cooldown;
        AddLife();
    } else {
        _timer += _timer < cooldown ? step : -step;
    }
}

}  // namespace hive
