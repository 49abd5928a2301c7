#pragma once
// The coloured glow around the screen's edge that answers damage, healing and level-ups.
#include "engine/scene/Component.h"

namespace hf {
class Animator;
}

namespace hive {

class ILevelLoopService;
class Player;

/// Plays "Damage", "Heal" and "LevelUp" on its animator.
class PlayerHealthGlowIndication : public hf::Component {
public:
    static constexpr const char* DamageState = "Damage";
    static constexpr const char* HealState = "Heal";
    static constexpr const char* LevelUpState = "LevelUp";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void OnDestroyed() override;

    void Init(Player* player);
    void Subscribe();
    void UnSubscribe();
    void PlayDamage();
    void PlayHeal();
    void PlayLevelUp();

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<Player> _player;
    bool _isSubscribed = false;
    ILevelLoopService* _levelLoopService = nullptr;
};

}  // namespace hive
