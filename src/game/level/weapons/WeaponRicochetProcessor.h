#pragma once
// Bullets that bounce on from a hit enemy toward others nearby, weaker with each generation.
#include <vector>

#include "engine/core/Math.h"
#include "game/data/Parameters.h"

namespace hive {

class AttackControl;
class Bullet;
class IEnemy;
class IGameFactory;
class IStaticDataService;
class Weapon;

class WeaponRicochetProcessor {
public:
    static constexpr float SearchRadius = 15;
    static constexpr int MaxDraws = 100;

    WeaponRicochetProcessor(IStaticDataService& staticData, IGameFactory& gameFactory,
                            AttackControl& attackControl, Weapon& weapon);

    /// Rolls the bullet's chance and, when it wins, sends new bullets from where it hit.
    void TryRicochet(Bullet& bullet);

private:
    std::vector<IEnemy*> GetRandomTargets(int maxCnt, hf::Vec3 fromPosition, Bullet& parentBullet);
    void CreateRicochets(const std::vector<IEnemy*>& targets, hf::Vec3 fromPosition,
                         const std::shared_ptr<BulletForce>& bulletForce, Bullet& parentBullet);

    IGameFactory& _gameFactory;
    AttackControl& _attackControl;
    Weapon& _weapon;
    IStaticDataService& _staticData;
};

}  // namespace hive
