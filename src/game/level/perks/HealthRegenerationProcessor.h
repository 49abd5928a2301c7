#pragma once
// The regeneration perk: the hurt player heals a share of the maximum health every cooldown.
#include "engine/core/Ref.h"
#include "game/level/loop/IUpdatable.h"
#include "game/level/perks/IPerkProcessor.h"

namespace hive {

/// The first heal comes as soon as the perk is taken while hurt. The timer runs only while the player is
/// hurt, and a hit between heals does not reset it.
class HealthRegenerationProcessor : public IPerkProcessor, public IUpdatable {
public:
    void Init(Player& player) override;
    void OnDeactivate() override {}
    void Update() override;
    void AddLife();

    float Timer() const { return _timer; }

private:
    hf::Ref<Player> _player;
    float _timer = 0;
};

}  // namespace hive
