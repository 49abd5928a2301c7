#pragma once
// A perk weapon that the player's perks controller sets up.
#include "engine/core/Ref.h"

namespace hive {

class Player;

/// Made once, the first time its perk is unlocked, and kept until the player stops fighting. It reaches the
/// level's services, its calculator and the player's weapon through the player, and listens to the level's
/// perk changes itself when its values must follow them. One that also implements `IUpdatable` is updated
/// by the controller every frame.
class IPerkProcessor : public hf::Tracked {
public:
    ~IPerkProcessor() override = default;
    virtual void Init(Player& player) = 0;
    /// Drops every binding and removes every object that `Init` made.
    virtual void OnDeactivate() = 0;
};

}  // namespace hive
