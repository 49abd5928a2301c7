#pragma once
// The player's hit points: spared while undead, felt in the hand, and following the health perk.
#include "game/data/TypeIds.h"
#include "game/level/characters/Health.h"

namespace hive {

class ILevelLoopService;
class ISoundEffectService;
class IVibrationService;
class Player;

class PlayerHealth : public Health {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService);
    void OnDestroyed() override;

    /// False while the player is undead, whatever the hit points.
    bool CanDamage() const override;
    /// A player made in a level whose perks raised the maximum starts with that maximum.
    void Init(int maxValue) override;
    void ApplyDamage(int damage) override;
    void Heal(int heal) override;

    void SetPlayer(Player& player) { _player = &player; }
    /// The perk-scaled maximum of the running level.
    int ActualMaxValue() const;

private:
    void OnParameterUpdated(PerkParameterTypeID parameter);

    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    hf::Ref<Player> _player;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
};

}  // namespace hive
