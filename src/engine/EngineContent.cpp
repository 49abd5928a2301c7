#include "engine/EngineContent.h"

#include "engine/animation/AnimationModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace hf {

void RegisterEngineContent(AssetStore& store) {
    RegisterAnimationComponents(store.Components());
    RegisterAnimationAssets(store);
    RegisterAudioComponents(store.Components());
    RegisterAudioAssets(store);
    RegisterRenderComponents(store.Components());
    RegisterRenderAssets(store);
    RegisterParticleComponents(store.Components());
}

void AddEngineModules(Runtime& runtime) {
    AddAnimationModules(runtime);
    AddAudioModule(runtime);
    AddParticleModule(runtime);
}

}  // namespace hf
