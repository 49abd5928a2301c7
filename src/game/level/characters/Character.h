#pragma once
// The common base of the player and of every enemy.
#include <memory>

#include "engine/scene/Component.h"
#include "game/level/characters/CharacterDeathControl.h"

namespace hive {

class Health;
class IGameFactory;
class ILevelLoopService;
class IStaticDataService;
class ISoundEffectService;
class PersonageAnimatorController;

/// A fighting figure: its health, its one death and the services that its kinds share.
class Character : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameFactory& gameFactory, IStaticDataService& staticData,
                     ILevelLoopService& levelLoopService, ISoundEffectService& soundService);
    void OnDestroyed() override;

    virtual hive::Health& Health() const;
    /// The driver of the figure's animator, or null on a figure without one.
    PersonageAnimatorController* AnimatorController() const { return _animatorController.TryGet(); }
    /// Made by `Init`; throws before it.
    CharacterDeathControl& DeathControl() const;

    /// Makes the death control over the health, sets up the animator driver and subscribes to the death.
    virtual void Init();
    virtual void Subscribe();
    virtual void UnSubscribe();
    /// Plays the death animation.
    virtual void OnDeath();

    /// The services given at injection; null before it.
    IGameFactory* GameFactory() const { return _gameFactory; }
    IStaticDataService* StaticData() const { return _staticData; }
    ILevelLoopService* LevelLoopService() const { return _levelLoopService; }
    ISoundEffectService* SoundService() const { return _soundService; }

private:
    hf::Ref<hive::Health> _health;
    hf::Ref<PersonageAnimatorController> _animatorController;
    std::unique_ptr<CharacterDeathControl> _deathControl;
    IGameFactory* _gameFactory = nullptr;
    IStaticDataService* _staticData = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    ISoundEffectService* _soundService = nullptr;
};

}  // namespace hive
