/*
 * Listens to the reload event of the player's weapon and may answer it with a volley of laser
 * projectiles. `TryMakeLaserShot` rolls the chance, `GetTargets` then draws from the list that
 * `EnemiesOnScreen` builds, and each drawn enemy gets a projectile of its own. Chance, amount and
 * damage are asked of the calculator at the time of the shot, so this class needs no perk event.
 */
#include "game/level/perks/LaserStrikeProcessor.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

namespace {
SpaceshipLaserStrikeCalculator& Calculator(Player& player) {
    return player.LevelLoopService()->LevelPerkService().ProgressCalculator().LaserStrike;
}
}  // namespace

void LaserStrikeProcessor::Init(Player& player) {
    _player = &player;
    // Kept so that `OnDeactivate` disconnects from the very weapon connected here, even if the
    // attack control returns another one by then.
    _weapon = player.AttackControl().Weapon();
    if (Weapon* weapon = _weapon.TryGet())
        weapon->ReloadEvent().Connect(this, &LaserStrikeProcessor::TryMakeLaserShot);
}

void LaserStrikeProcessor::OnDeactivate() {
    if (Weapon* weapon = _weapon.TryGet())
        weapon->ReloadEvent().Disconnect(this, &LaserStrikeProcessor::TryMakeLaserShot);
    // With the reference cleared, a second call finds no weapon and does nothing.
    _weapon.Reset();
}

void LaserStrikeProcessor::TryMakeLaserShot() {
    Player* player = _player.TryGet();
    if (!player) return;
    SpaceshipLaserStrikeCalculator& calculator = Calculator(*player);
    // With a chance of 0.3, a draw of 0.5 ends here and a draw of 0.2 goes on to fire.
    if (calculator.Chance() < hf::Random::Gameplay().Value()) return;
    std::deque<IEnemy*> targets = GetTargets();
    const hf::SceneObject& prefab =
        player->StaticData()->GamePrefabsCollection().SpaceShipLaserProjectile.Object();
    for (IEnemy* target : targets) {
        hf::SceneObject& made = player->GameFactory()->CreatePrefab(prefab);
        auto* projectile = made.GetComponent<SpaceShipLaserProjectile>();
        if (!projectile) {
            // The object has just been created, so it is removed before the throw and does not
            // stay behind in the scene.
            made.Destroy();
            throw hf::ArgumentError("the laser projectile's template has no projectile");
        }
        projectile->Init(*target, calculator.Damage());
    }
}

// This and `EnemiesOnScreen` use the player without a check, so the caller must know that it still
// exists, as `TryMakeLaserShot` does.
std::deque<IEnemy*> LaserStrikeProcessor::GetTargets() const {
    std::deque<IEnemy*> queue;
    std::vector<IEnemy*> onScreen = EnemiesOnScreen();
    // The cap lets the loop below end, because it accepts only distinct enemies: with an amount of
    // 5 and 3 enemies on screen, 3 are wanted. With none on screen the loop is not entered and no
    // index is drawn.
    int wanted = std::min(Calculator(*_player).Amount(), static_cast<int>(onScreen.size()));
    auto& random = hf::Random::Gameplay();
    while (static_cast<int>(queue.size()) < wanted) {
        IEnemy* drawn = onScreen[static_cast<size_t>(random.Range(0, static_cast<int>(onScreen.size())))];
        // A repeated enemy is drawn again, so the loop may take more passes than there are
        // targets.
        if (std::find(queue.begin(), queue.end(), drawn) != queue.end()) continue;
        // Reached only when 99 targets are queued and a further distinct one has been drawn.
        if (static_cast<int>(queue.size()) >= MaxTargets) throw hf::InvalidOperationError("debug reached!");
        queue.push_back(drawn);
    }
    return queue;
}

std::vector<IEnemy*> LaserStrikeProcessor::EnemiesOnScreen() const {
    std::vector<IEnemy*> found;
    ILevelLoopService& loop = *_player->LevelLoopService();
    const hf::Camera& camera = loop.AreaContext().Camera().Camera();
    for (const hf::Ref<Enemy>& entry : loop.EnemyService().EnemyStorage().Enemies()) {
        // Only enemies whose object still stands can be marked.
        Enemy* enemy = entry.TryGet();
        auto* e = enemy ? dynamic_cast<IEnemy*>(enemy) : nullptr;
        if (!e || !e->Transform() || e->Transform()->IsDestroyed()) continue;
        hf::Vec3 viewport = camera.WorldToViewportPoint(e->Transform()->Position());
        // The view spans 0 to 1 on both axes, so an enemy at x 0.5 and y 1 is left out.
        if (viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1) found.push_back(e);
    }
    return found;
}

}  // namespace hive
