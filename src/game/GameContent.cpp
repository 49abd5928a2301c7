#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "game/data/GameDataTypes.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/flow/CoroutineRunner.h"
#include "kestrum/KestrumContent.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
    RegisterGameDataTypes(store);
    auto& components = store.Components();
    components.Register<CoroutineRunner>();
    components.Register<SoundEffectService>();
    components.Register<MusicService>();
    kestrum::RegisterKestrumContent(store);
}

}  // namespace hive
