/*
 * Shows, hides and tears down the in-level display and lets its button pause the level.
 * Constructor stores the two services and connects the button, and must run before Init, which
 * reads the player from the loop service. Hiding takes two steps: Hide starts an animation, and
 * SetUnActive, offered to the animation as an action, later switches the object off; UnHide
 * reverses both.
 */
#include "game/ui/hud/GameHud.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/level/area/PlayerService.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/CutSceneLevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/scenario/SpawnPlayerLevelTask.h"
#include "game/ui/BattleStateSwitch.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/PlayerHealthGlowIndication.h"
#include "game/ui/tasks/LevelScenarioViewer.h"
#include "game/ui/tasks/LevelTasksProgressViewer.h"

namespace hive {

void GameHud::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_joystick", _joystick);
    fields.Required("_levelScenarioViewer", _levelScenarioViewer);
    fields.Required("_experienceBar", _experienceBar);
    fields.Required("_tasksProgressViewer", _tasksProgressViewer);
    fields.Required("_healthGlowIndication", _healthGlowIndication);
    fields.Required("_pauseButton", _pauseButton);
    fields.Action("SetUnActive", this, &GameHud::SetUnActive);
    fields.Constructor(this, &GameHud::Constructor);
}

void GameHud::Constructor(IBattleStateSwitch& battleStateMachine, ILevelLoopService& levelLoopService) {
    _battleStateMachine = &battleStateMachine;
    _levelLoopService = &levelLoopService;
    _pauseButton->Clicked.Connect(*this, [this] { Pause(); });
}

void GameHud::Init() {
    _experienceBar->Init();
    _tasksProgressViewer->Init();
    _levelScenarioViewer->Init();
    // The glow is bound to the player the service returns at this moment, so a later change of
    // player needs another Init.
    _healthGlowIndication->Init(_levelLoopService->PlayerService().Player());
}

void GameHud::Hide() {
    _animator->Play(HideState);
}

void GameHud::UnHide() {
    // The object comes back on before "Show" is played, because a finished "Hide" has left it
    // inactive.
    Object().SetActive(true);
    _animator->Play(ShowState);
}

void GameHud::SetUnActive() {
    Object().SetActive(false);
}

void GameHud::Deactivate() {
    Object().Destroy();
}

void GameHud::Pause() {
    // During the wait before the perk window the display still shows; a pause then would leave the
    // level-up without its choice.
    if (_battleStateMachine->IsPerkCollectActive()) return;
    // Cut scenes and the landing hold the time scale themselves; a pause would hand it back too early.
    LevelTask* task = _levelLoopService->TasksProcessor().CurrentLevelTask();
    // With no current task both casts give null, so takesOver is false and the task is not
    // dereferenced below. A task of either kind that is not active does not block the pause.
    bool takesOver = dynamic_cast<CutSceneLevelTask*>(task) || dynamic_cast<SpawnPlayerLevelTask*>(task);
    if (takesOver && task->IsActive()) return;
    _battleStateMachine->EnterPauseBattleState();
}

}  // namespace hive
