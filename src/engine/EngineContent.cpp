#include "engine/EngineContent.h"

#include "engine/animation/AnimationModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioModule.h"

namespace hf {

void RegisterEngineContent(AssetStore& store) {
    RegisterAnimationComponents(store.Components());
    RegisterAnimationAssets(store);
    RegisterAudioComponents(store.Components());
    RegisterAudioAssets(store);
}

void AddEngineModules(Runtime& runtime) {
    AddAnimationModules(runtime);
    AddAudioModule(runtime);
}

}  // namespace hf
