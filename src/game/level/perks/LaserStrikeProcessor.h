#pragma once
// The laser strike perk: after each reload of the gun, lasers from the spaceship may hit enemies on screen.
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/perks/IPerkProcessor.h"

namespace hive {

class IEnemy;
class Weapon;

class LaserStrikeProcessor : public IPerkProcessor {
public:
    static constexpr int MaxTargets = 99;

    void Init(Player& player) override;
    void OnDeactivate() override;

    /// With the perk's chance, one projectile for each target drawn.
    void TryMakeLaserShot();
    /// Distinct enemies drawn evenly from those on screen, as many as the perk's amount allows.
    std::deque<IEnemy*> GetTargets() const;
    /// The level's enemies, in registry order, whose position lies strictly inside the camera's view.
    std::vector<IEnemy*> EnemiesOnScreen() const;

private:
    hf::Ref<Player> _player;
    hf::Ref<Weapon> _weapon;
};

}  // namespace hive
