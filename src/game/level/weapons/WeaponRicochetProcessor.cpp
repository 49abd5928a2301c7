/*
 * Decides whether a hit sends out further bullets and creates them through the weapon. TryRicochet
 * rolls the chance, prepares a weakened copy of the bullet's record, picks random enemies near the
 * hit and fires one bullet at each. Those bullets report their hits to the same weapon, which
 * calls TryRicochet again, so the counters in the copied record are what ends the chain.
 */
#include "game/level/weapons/WeaponRicochetProcessor.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponExtensions.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

WeaponRicochetProcessor::WeaponRicochetProcessor(IStaticDataService& staticData, IGameFactory& gameFactory,
                                                 AttackControl& attackControl, Weapon& weapon)
    : _gameFactory(gameFactory), _attackControl(attackControl), _weapon(weapon), _staticData(staticData) {}

void WeaponRicochetProcessor::TryRicochet(Bullet& bullet) {
    const BulletForce& force = *bullet.BulletForce();
    // Drawn before the checks for enemies and remaining ricochets, so a hit uses this one draw
    // whatever they say.
    if (hf::Random::Gameplay().Value() > force.BulletRicochet.Chance) return;
    hf::Vec3 from = bullet.Object().Position();
    // Other bullets in flight may share the hit bullet's record, so the changes go into a clone.
    auto copy = std::make_shared<BulletForce>(BulletExtensions::Clone(force));
    copy->BulletPenetrationAmount = 0;
    // The loss adds up over generations: with a factor of 0.5, damage 40 becomes 20, then 10.
    copy->BulletDamage = force.BulletDamage * copy->BulletRicochet.DamageDecrease;
    if (!_attackControl.HaveEnemiesInStorage()) return;
    BulletRicochet& ricochet = copy->BulletRicochet;
    if (ricochet.FirstRicochetCount > 0) {
        auto targets = GetRandomTargets(ricochet.FirstRicochetCount, from, bullet);
        CreateRicochets(targets, from, copy, bullet);
        // The new bullets share this record, so their own ricochets follow the second rule.
        ricochet.FirstRicochetCount = 0;
        return;
    }
    if (ricochet.RicochetLifes <= 0) return;
    // The count is used before it is lowered. With 3 lives up to three bullets leave carrying 2, a
    // hit by one of them sends up to two carrying 1, then one carrying 0, which ends the chain.
    auto targets = GetRandomTargets(ricochet.RicochetLifes, from, bullet);
    ricochet.RicochetLifes -= 1;
    CreateRicochets(targets, from, copy, bullet);
}

std::vector<IEnemy*> WeaponRicochetProcessor::GetRandomTargets(int maxCnt, hf::Vec3 fromPosition,
                                                               Bullet& parentBullet) {
    std::vector<IEnemy*> candidates;
    IDamageable* justHit = parentBullet.CantCollideWith();
    for (IEnemy* enemy : _attackControl.GetEnemiesInRadius(SearchRadius, fromPosition))
        if (static_cast<IDamageable*>(&enemy->Health()) != justHit) candidates.push_back(enemy);
    std::vector<IEnemy*> chosen;
    // Asking for 3 with two candidates gives 2, and a negative count gives 0, so the loop below is
    // never asked for more distinct enemies than there are.
    size_t wanted = std::min(static_cast<size_t>(std::max(maxCnt, 0)), candidates.size());
    int draws = 0;
    while (chosen.size() < wanted) {
        // Repeated picks are thrown away but count as draws, which bounds the loop.
        if (++draws > MaxDraws) throw hf::Error("debug cnt is reached!");
        IEnemy* pick = candidates[static_cast<size_t>(
            hf::Random::Gameplay().Range(0, static_cast<int>(candidates.size())))];
        if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
    }
    return chosen;
}

void WeaponRicochetProcessor::CreateRicochets(const std::vector<IEnemy*>& targets, hf::Vec3 fromPosition,
                                              const std::shared_ptr<BulletForce>& bulletForce,
                                              Bullet& parentBullet) {
    float lifeTimeMult = _staticData.Balance().WeaponsBalance.RicochetedBulletsLifeTimeMult;
    for (IEnemy* target : targets) {
        hf::Vec3 toward = target->Transform()->Position() - fromPosition;
        toward.y = 0;
        hf::Vec3 direction = glm::length(toward) < 0.00001f ? hf::Vec3(0) : glm::normalize(toward);
        Bullet& made = _weapon.CreateBullet(direction, {fromPosition.x, 1, fromPosition.z}, bulletForce);
        made.ChangeLifeTime(lifeTimeMult);
        // The new bullets start at the enemy just hit and would otherwise be able to strike it
        // again.
        made.SetCantCollideWith(parentBullet.CantCollideWith());
    }
}

}  // namespace hive
