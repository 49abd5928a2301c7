#pragma once
// The three rules of a running level that turn its events into state changes, and their composite.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hive {

class BattleStateMachine;
class ILevelLoopService;
class IPlayerService;
class LevelStateMachine;
class LevelTask;
class LevelTasksProcessor;
class LevelExperienceController;
class Player;

/// Listens to the level only between `Activate` and `Deactivate`.
class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Switches its controllers on and off in array order.
class CompositeLevelController : public ILevelController {
public:
    explicit CompositeLevelController(std::vector<ILevelController*> gameControllers)
        : _gameControllers(std::move(gameControllers)) {}
    void Activate() override;
    void Deactivate() override;

private:
    std::vector<ILevelController*> _gameControllers;
};

/// Enters the lose state when the player dies or a level task fails.
class LevelLoseController : public ILevelController, public hf::Tracked {
public:
    LevelLoseController(LevelStateMachine& levelStateMachine, IPlayerService& playerService,
                        ILevelLoopService& levelLoopService)
        : _levelStateMachine(levelStateMachine),
          _playerService(playerService),
          _levelLoopService(levelLoopService) {}

    void Activate() override;
    void Deactivate() override;

private:
    void Subscribe(Player& player);
    void Unsubscribe(Player& player);
    void OnPlayerDeath();
    void OnTaskFailed(LevelTask& levelTask);

    LevelStateMachine& _levelStateMachine;
    IPlayerService& _playerService;
    ILevelLoopService& _levelLoopService;
    bool _isActive = false;
    // The processor is rebuilt for every level, so the one subscribed to is remembered.
    hf::Ref<LevelTasksProcessor> _tasksProcessor;
    hf::Connection _taskFailed;
    hf::Connection _playerAdded;
    hf::Connection _playerRemoved;
    hf::Ref<Player> _subscribedPlayer;
    hf::Connection _playerDeath;
};

/// Enters the victory state once every task of the level is completed.
class VictoryLevelController : public ILevelController, public hf::Tracked {
public:
    VictoryLevelController(ILevelLoopService& levelLoopService, LevelStateMachine& levelStateMachine,
                           IPlayerService& playerService)
        : _levelLoopService(levelLoopService),
          _levelStateMachine(levelStateMachine),
          _playerService(playerService) {}

    void Activate() override;
    void Deactivate() override;

private:
    void OnAllTasksCompleted();

    ILevelLoopService& _levelLoopService;
    LevelStateMachine& _levelStateMachine;
    IPlayerService& _playerService;
    hf::Ref<LevelTasksProcessor> _tasksProcessor;
    hf::Connection _allCompleted;
};

/// Enters the perk choice on every level-up.
class LevelPerkCollectController : public ILevelController, public hf::Tracked {
public:
    LevelPerkCollectController(ILevelLoopService& levelLoopService, BattleStateMachine& battleStateMachine)
        : _levelLoopService(levelLoopService), _battleStateMachine(battleStateMachine) {}

    void Activate() override;
    void Deactivate() override;

private:
    void OnLevelUP();

    ILevelLoopService& _levelLoopService;
    BattleStateMachine& _battleStateMachine;
    hf::Ref<LevelExperienceController> _experienceController;
    hf::Connection _levelUp;
};

}  // namespace hive
