#pragma once
// The player's character: the one figure that the thumb steers.
#include <memory>

#include "engine/core/Math.h"
#include "game/level/characters/Character.h"
#include "game/level/player/PlayerUndeadControl.h"

namespace hive {

class PlayerAfterDamageWaiter;
class PlayerControlHub;

/// Wires the player's parts together when a level starts or goes on after a continue.
class Player : public Character {
public:
    static constexpr float StartPositionTime = 0.25f;

    void Describe(hf::Fields& fields) override;
    void OnLateFrame() override;

    /// Throws "<health> is non PlayerHealth" when the health is of another kind.
    void Init() override;
    void OnDeath() override;
    /// Stops the player without the death animation: on defeat, on victory and in the final task.
    void DeactivatePlayer();
    /// Holds the player on the point for a quarter of a second of game time, against physics.
    void SetStartPosition(hf::Vec3 startPosition);

    hf::SceneObject* Visual() const { return _visual.TryGet(); }
    PlayerControlHub& ControlHub() const { return *_controlHub; }
    PlayerAfterDamageWaiter& AfterDamageWaiter() const { return *_afterDamageWaiter; }
    /// Made by `Init`; throws before it.
    PlayerUndeadControl& UndeadControl() const;

private:
    hf::Routine HoldStartPosition(hf::Vec3 startPosition);

    hf::Ref<hf::SceneObject> _visual;
    hf::Ref<PlayerControlHub> _controlHub;
    hf::Ref<PlayerAfterDamageWaiter> _afterDamageWaiter;
    std::unique_ptr<PlayerUndeadControl> _undeadControl;
};

}  // namespace hive
