/*
 * Binds the three level rules so that they are made without waiting for a first request. Creating
 * them early has no effect on the game, as their constructors just store references and they
 * listen to nothing until activated.
 */
#include "game/flow/LevelControllersInstaller.h"

#include "game/flow/BattleStateMachine.h"
#include "game/flow/LevelControllers.h"
#include "game/flow/LevelStateMachine.h"
#include "game/level/area/PlayerService.h"
#include "game/level/loop/ILevelLoopService.h"

namespace hive {

void LevelControllersInstaller::InstallBindings(hf::Container& container) {
    container.Bind<ILevelController, LevelPerkCollectController>().To<LevelPerkCollectController>().NonLazy();
    container.Bind<ILevelController, LevelLoseController>().To<LevelLoseController>().NonLazy();
    container.Bind<ILevelController, VictoryLevelController>().To<VictoryLevelController>().NonLazy();
}

}  // namespace hive
