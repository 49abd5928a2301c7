#pragma once
// The player's character: the one figure that the thumb steers.
#include <memory>

#include "engine/core/Math.h"
#include "game/level/characters/Character.h"
#include "game/level/pickables/PickableThrower.h"
#include "game/level/player/KnockBackAfterLevelUp.h"
#include "game/level/player/PlayerUndeadControl.h"

namespace hive {

class AttackControl;
class HealthView;
class PickableBag;
class PickableCollector;
class PerksController;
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
    /// The health bar over the player's head.
    HealthView* HealthBar() const { return _healthView.TryGet(); }
    PlayerControlHub& ControlHub() const { return *_controlHub; }
    hive::AttackControl& AttackControl() const { return *_attackControl; }
    hive::PickableCollector& PickableCollector() const { return *_pickableCollector; }
    /// The collector's bag; made by `Init`.
    hive::PickableBag& PickableBag() const;
    PlayerAfterDamageWaiter& AfterDamageWaiter() const { return *_afterDamageWaiter; }
    hive::PerksController& PerksController() const { return *_perksController; }
    /// Made by `Init`; throws before it.
    hive::PickableThrower& PickableThrower() const;
    /// Made by `Init`; throws before it.
    PlayerUndeadControl& UndeadControl() const;
    KnockBackAfterLevelUp* KnockBack() const { return _knockBack.get(); }

private:
    hf::Routine HoldStartPosition(hf::Vec3 startPosition);

    hf::Ref<hf::SceneObject> _visual;
    hf::Ref<HealthView> _healthView;
    hf::Ref<PlayerControlHub> _controlHub;
    hf::Ref<hive::AttackControl> _attackControl;
    hf::Ref<hive::PickableCollector> _pickableCollector;
    hf::Ref<PlayerAfterDamageWaiter> _afterDamageWaiter;
    hf::Ref<hive::PerksController> _perksController;
    std::unique_ptr<hive::PickableThrower> _pickableThrower;
    std::unique_ptr<PlayerUndeadControl> _undeadControl;
    std::unique_ptr<KnockBackAfterLevelUp> _knockBack;
};

}  // namespace hive
