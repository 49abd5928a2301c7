#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "game/data/GameDataTypes.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/flow/CoroutineRunner.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/PointerEventsObserver.h"
#include "game/ui/widgets/UiParticle.h"
#include "game/ui/windows/InfoWindow.h"
#include "game/ui/windows/NewWeaponWindow.h"
#include "game/ui/windows/SettingsButton.h"
#include "game/ui/windows/SettingsWindow.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
    RegisterGameDataTypes(store);
    auto& components = store.Components();
    components.Register<CoroutineRunner>();
    components.Register<SoundEffectService>();
    components.Register<MusicService>();
    components.Register<PointerEventsObserver>();
    components.Register<AnimatedButton>();
    components.Register<UiParticle>();
    components.Register<SettingsButton>();
    components.Register<SettingsWindow>();
    components.Register<InfoWindow>();
    components.Register<NewWeaponWindow>();
}

}  // namespace hive
