#pragma once
// The drone perk: makes the drone and keeps its gun in step with the drone perks.
#include "engine/core/Ref.h"
#include "game/level/perks/IPerkProcessor.h"

namespace hive {

class Drone;

class DroneProcessor : public IPerkProcessor {
public:
    void Init(Player& player) override;
    /// Switches the drone off.
    void OnDeactivate() override;
    void OnPerksCollectionChanged();

    hive::Drone* Drone() const { return _drone.TryGet(); }

private:
    hf::Ref<Player> _player;
    hf::Ref<hive::Drone> _drone;
};

}  // namespace hive
