/*
 * Marks its object to survive scene loads, then has the game host create the container that the
 * object's installers fill.
 */
#include "game/flow/ProjectContext.h"

#include "engine/inject/Container.h"
#include "game/flow/GameHost.h"

namespace hive {

void ProjectContext::OnCreated() {
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
    hf::Container& container = GetRuntime().Module<GameHost>().CreateContainer();
    for (auto* installer : Object().GetComponents<hf::IInstaller>()) container.Install(*installer);
    container.Initialize();
}

}  // namespace hive
