#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "game/data/GameDataTypes.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/flow/BootstrapInstaller.h"
#include "game/flow/CoroutineRunner.h"
#include "game/flow/GameRunner.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/LoadingWindow.h"
#include "game/flow/ProjectContext.h"
#include "game/flow/RectTransformBar.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
    RegisterGameDataTypes(store);
    auto& components = store.Components();
    components.Register<CoroutineRunner>();
    components.Register<SoundEffectService>();
    components.Register<MusicService>();
    components.Register<GameRunner>();
    components.Register<ProjectContext>();
    components.Register<BootstrapInstaller>();
    components.Register<LoadingCurtain>();
    components.Register<LoadingWindow>();
    components.Register<RectTransformBar>();
}

}  // namespace hive
