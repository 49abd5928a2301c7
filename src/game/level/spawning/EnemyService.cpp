/*
 * Spawns enemies and keeps the enemy storage in step with their lives. A batch request takes
 * candidate points from NearestPoints, spreads its enemies over them at random and builds them
 * through CreateEnemy, which the hard spawner overload calls directly. CreateEnemy initialises the
 * enemy, turns it to the player, stores it and connects its death signal to RemoveOnDeath, which
 * takes it out of storage again.
 */
#include "game/level/spawning/EnemyService.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/data/LevelStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyFactory.h"
#include "game/level/player/Player.h"

namespace hive {

namespace {

// Viewport coordinates run from 0 to 1 across the screen, and the offset widens that square on all
// sides. With an offset of 0.25, x = 1.1 still counts as inside and x = 1.25 as outside.
bool OutsideView(hf::Vec3 viewport, float offset) {
    return viewport.x <= -offset || viewport.x >= 1 + offset || viewport.y <= -offset ||
           viewport.y >= 1 + offset;
}

}  // namespace

EnemyService::EnemyService(IEnemyStorage& enemyStorage, IEnemyFactory& enemyFactory,
                           IAreaContext& areaContext, IStaticDataService& staticData,
                           IPlayerService& playerService)
    : _enemyStorage(enemyStorage),
      _enemyFactory(enemyFactory),
      _areaContext(areaContext),
      _staticData(staticData),
      _playerService(playerService) {}

std::vector<Enemy*> EnemyService::CreateEnemies(const EnemySpawnConfig& spawnConfig) {
    return CreateEnemies(std::vector<EnemySpawnConfig>{spawnConfig});
}

std::vector<Enemy*> EnemyService::CreateEnemies(const std::vector<EnemySpawnConfig>& spawnConfigs) {
    hf::Random& random = hf::Random::Gameplay();
    int total = 0;
    for (auto& config : spawnConfigs) total += config.Amount;
    // One point per three enemies, rounded up, plus 1 to 3 spare, as the upper bound of Range is
    // exclusive. Seven enemies give 3 and so ask for 4 to 6 points.
    int wanted = (total + 2) / 3 + random.Range(1, 4);

    std::vector<SpawnPointsContainer> containers;
    // Counts start at 0 for this call, so the limit per point covers one batch and not enemies
    // from earlier ones.
    for (SpawnPoint* point : NearestPoints(wanted)) containers.push_back({point, 0});
    if (containers.empty()) throw hf::InvalidOperationError("the level has no spawn point for enemies");

    std::vector<Enemy*> created;
    for (auto& config : spawnConfigs) {
        for (int i = 0; i < config.Amount; ++i) {
            std::vector<SpawnPointsContainer*> open;
            for (auto& c : containers)
                if (c.Count < MaxEnemiesInOneSpawnPoint) open.push_back(&c);
            // Once all points are full the limit gives way and any of them may be drawn, so the
            // batch still gets its full number of enemies.
            SpawnPointsContainer* chosen =
                open.empty()
                    ? &containers[static_cast<size_t>(random.Range(0, static_cast<int>(containers.size())))]
                    : open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
            created.push_back(&CreateEnemy(config.EnemyTypeID, chosen->SpawnPoint->Position()));
            ++chosen->Count;
        }
    }
    return created;
}

// Uses the configured transform directly, with no view test, distance order or limit per point.
std::vector<Enemy*> EnemyService::CreateEnemies(const ManualSpawnZone::HardSpawner& config) {
    return {&CreateEnemy(config.EnemyTypeID, config.PointTransform->Position())};
}

std::vector<SpawnPoint*> EnemyService::NearestPoints(int count) {
    const hf::Camera& camera = _areaContext.Camera().Camera();
    std::vector<SpawnPoint*> all;
    for (auto& ref : _areaContext.SpawnPointsContainer().SpawnPoints())
        if (auto* point = ref.TryGet()) all.push_back(point);

    std::vector<SpawnPoint*> candidates;
    for (SpawnPoint* point : all)
        if (point->IsActive &&
            OutsideView(camera.WorldToViewportPoint(point->Position()), VisibleSpawnOffset))
            candidates.push_back(point);
    // If no active point lies outside the view, all living points qualify, including inactive and
    // visible ones.
    if (candidates.empty()) candidates = all;

    // Without a player, distances are measured from the world origin.
    hf::Vec3 playerPosition =
        _playerService.Player() ? _playerService.Player()->Object().Position() : hf::Vec3(0);
    // The stable sort keeps points at equal distance in the container's order.
    std::stable_sort(candidates.begin(), candidates.end(), [&](SpawnPoint* a, SpawnPoint* b) {
        return glm::distance(a->Position(), playerPosition) < glm::distance(b->Position(), playerPosition);
    });

    // Now and then the points beyond the top edge come first: the player mostly runs up the screen.
    hf::Random& random = hf::Random::Gameplay();
    if (random.Value() > 0.4f) {
        int k = random.Range(1, 4);
        std::vector<SpawnPoint*> ahead;
        for (SpawnPoint* point : candidates) {
            if (static_cast<int>(ahead.size()) >= k) break;
            if (camera.WorldToViewportPoint(point->Position()).y > 1 + VisibleSpawnOffset)
                ahead.push_back(point);
        }
        // The points are copied to the front and also remain at their old place, so the loop below
        // has to skip repeats. Raising the count makes them extra: a request for 4 with 2 points
        // ahead returns up to 6.
        candidates.insert(candidates.begin(), ahead.begin(), ahead.end());
        count += static_cast<int>(ahead.size());
    }

    std::vector<SpawnPoint*> chosen;
    for (SpawnPoint* point : candidates) {
        if (static_cast<int>(chosen.size()) >= count) break;
        if (std::find(chosen.begin(), chosen.end(), point) == chosen.end()) chosen.push_back(point);
    }
    // May hold fewer points than asked for, or none when the area has none.
    return chosen;
}

Enemy& EnemyService::CreateEnemy(EnemyTypeID typeID, hf::Vec3 position) {
    const EnemyStaticData& data = _staticData.ForEnemy(typeID);
    Enemy& enemy =
        _enemyFactory.CreateEnemy(typeID, position, hf::Quat(1, 0, 0, 0), _areaContext.Objects().Root());
    Player* player = _playerService.Player();
    enemy.Init();
    enemy.InitEnemy(data, player, _enemiesPower, position);
    enemy.OnEnemyDeath().Connect(this, &EnemyService::RemoveOnDeath);
    hf::Vec3 toPlayer = (player ? player->Object().Position() : position) - position;
    float length = glm::length(toPlayer);
    // A player at distance 5 along (3, 0, 4) gives (0.6, 0, 0.8). With no player, or one standing
    // on the spawn position, the length is near 0; the zero vector avoids that division and the
    // enemy keeps its initial rotation.
    hf::Vec3 forward = length < 0.00001f ? hf::Vec3(0) : toPlayer / length;
    if (forward != hf::Vec3(0)) enemy.Object().SetForward(forward);
    _enemyStorage.AddEnemy(enemy);
    return enemy;
}

void EnemyService::RemoveOnDeath(Enemy& enemy) {
    const auto& enemies = _enemyStorage.Enemies();
    // Compares addresses to find this very enemy, and a death of one that storage does not hold
    // changes nothing.
    bool held =
        std::any_of(enemies.begin(), enemies.end(), [&](auto& e) { return e.RawUnchecked() == &enemy; });
    if (!held) return;
    _enemyStorage.RemoveEnemy(enemy);
    enemy.OnEnemyDeath().Disconnect(this, &EnemyService::RemoveOnDeath);
}

}  // namespace hive
