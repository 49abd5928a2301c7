#pragma once
// The blades perk: makes the ring of blades, hurts what they hit and renews them after a rest.
#include "engine/core/Ref.h"
#include "game/level/loop/IUpdatable.h"
#include "game/level/perks/IPerkProcessor.h"

namespace hive {

class BladesCalculator;
class BladesControl;
class IEnemy;

/// Times the ring's rest: once every blade is spent, the whole ring comes back after the cooldown. More
/// blades from a perk join at once, and a resting ring starts again with them.
class BladesProcessor : public IPerkProcessor, public IUpdatable {
public:
    void Init(Player& player) override;
    void OnDeactivate() override;
    void Update() override;

    void TryDamageEnemy(IEnemy& enemy);
    void StopWork();
    void OnPerksAdded();

    BladesControl* Control() const { return _bladesControl.TryGet(); }

private:
    BladesCalculator& Calculator() const;

    hf::Ref<Player> _player;
    float _timer = 0;
    int _oldAmount = 0;
    hf::Ref<BladesControl> _bladesControl;
};

}  // namespace hive
