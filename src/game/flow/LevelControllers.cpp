/*
 * Connects a running level's events to the state machines. Each controller subscribes in Activate,
 * remembers what it subscribed to, and lets go in Deactivate. The lose and victory rules switch
 * themselves off before they change the level's state, while the perk rule changes the battle
 * state and keeps listening.
 */
#include "game/flow/LevelControllers.h"

#include "game/flow/BattleStateMachine.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

void CompositeLevelController::Activate() {
    for (ILevelController* controller : _gameControllers) controller->Activate();
}

void CompositeLevelController::Deactivate() {
    for (ILevelController* controller : _gameControllers) controller->Deactivate();
}

// Starts with Deactivate, so a repeated activation drops the old connections instead of doubling
// them.
void LevelLoseController::Activate() {
    Deactivate();
    _isActive = true;
    _playerAdded =
        _playerService.OnPlayerAdded().Connect(*this, [this](Player& player) { Subscribe(player); });
    _playerRemoved =
        _playerService.OnPlayerRemoved().Connect(*this, [this](Player& player) { Unsubscribe(player); });
    LevelTasksProcessor& processor = _levelLoopService.TasksProcessor();
    _tasksProcessor = hf::Ref<LevelTasksProcessor>(&processor);
    _taskFailed = processor.TaskFailed.Connect(*this, [this](LevelTask& task) { OnTaskFailed(task); });
    // A player who is already there will not be announced by the added event, so the subscription
    // is made here.
    if (Player* player = _playerService.Player()) Subscribe(*player);
}

void LevelLoseController::Deactivate() {
    // The flag makes repeated calls harmless, including the one at the start of the first
    // Activate.
    if (!_isActive) return;
    _isActive = false;
    _playerService.OnPlayerAdded().Disconnect(_playerAdded);
    _playerService.OnPlayerRemoved().Disconnect(_playerRemoved);
    // The remembered processor is used, not the service's present one, because the connection
    // belongs to it. If it is gone, there is nothing to disconnect.
    if (LevelTasksProcessor* processor = _tasksProcessor.TryGet())
        processor->TaskFailed.Disconnect(_taskFailed);
    _tasksProcessor = {};
    if (Player* player = _playerService.Player()) Unsubscribe(*player);
    // A player that left without a removal event still holds the subscription; it dies with that player.
    if (Player* old = _subscribedPlayer.TryGet()) Unsubscribe(*old);
}

void LevelLoseController::Subscribe(Player& player) {
    // The same player can arrive twice, from the added event and from Activate; the check keeps
    // one death from being reported twice.
    if (_subscribedPlayer.TryGet() == &player) return;
    if (Player* old = _subscribedPlayer.TryGet()) Unsubscribe(*old);
    _subscribedPlayer = hf::Ref<Player>(&player);
    _playerDeath = player.DeathControl().Die().Connect(*this, [this] { OnPlayerDeath(); });
}

void LevelLoseController::Unsubscribe(Player& player) {
    // Ignores a player other than the subscribed one. If B is added before A is removed, Subscribe
    // has already dropped A, and A's late removal must not cut the connection to B.
    if (_subscribedPlayer.TryGet() != &player) return;
    player.DeathControl().Die().Disconnect(_playerDeath);
    _subscribedPlayer = {};
}

void LevelLoseController::OnPlayerDeath() {
    // Listening ends before the state change, so a task failing during the change cannot enter the
    // lose state again.
    Deactivate();
    _levelStateMachine.Enter<LoseLevelState>();
}

void LevelLoseController::OnTaskFailed(LevelTask& /*levelTask*/) {
    // The player is still alive when a task fails, so it is deactivated here; the death path has
    // no such step.
    if (Player* player = _playerService.Player()) player->DeactivatePlayer();
    Deactivate();
    _levelStateMachine.Enter<LoseLevelState>();
}

void VictoryLevelController::Activate() {
    Deactivate();
    LevelTasksProcessor& processor = _levelLoopService.TasksProcessor();
    _tasksProcessor = hf::Ref<LevelTasksProcessor>(&processor);
    _allCompleted = processor.AllTaskCompleted.Connect(*this, [this] { OnAllTasksCompleted(); });
}

// Needs no active flag: the reference is empty before the first activation and after each
// deactivation, so the call then does nothing.
void VictoryLevelController::Deactivate() {
    if (LevelTasksProcessor* processor = _tasksProcessor.TryGet())
        processor->AllTaskCompleted.Disconnect(_allCompleted);
    _tasksProcessor = {};
}

void VictoryLevelController::OnAllTasksCompleted() {
    // The player may be absent by now; victory is entered all the same.
    if (Player* player = _playerService.Player()) player->DeactivatePlayer();
    Deactivate();
    _levelStateMachine.Enter<VictoryLevelState>();
}

void LevelPerkCollectController::Activate() {
    Deactivate();
    LevelExperienceController& experience = _levelLoopService.ExperienceController();
    _experienceController = hf::Ref<LevelExperienceController>(&experience);
    _levelUp = experience.LevelUp.Connect(*this, [this] { OnLevelUP(); });
}

void LevelPerkCollectController::Deactivate() {
    if (LevelExperienceController* experience = _experienceController.TryGet())
        experience->LevelUp.Disconnect(_levelUp);
    _experienceController = {};
}

// Stays subscribed, so later level-ups enter the perk choice too. It goes to the battle machine,
// which leaves the level machine's state as it is.
void LevelPerkCollectController::OnLevelUP() {
    _battleStateMachine.Enter<PerkCollectBattleState>();
}

}  // namespace hive
