/*
 * Gathers the engine subsystems' own registration and set-up calls into two functions, one that
 * fills an asset store and one that fills a runtime.
 */
#include "engine/EngineContent.h"

#include "engine/animation/AnimationModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioModule.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiModule.h"

namespace hf {

// Component types go into the store's component registry, asset kinds into the store itself.
// Particles and navigation register component types alone.
void RegisterEngineContent(AssetStore& store) {
    RegisterAnimationComponents(store.Components());
    RegisterAnimationAssets(store);
    RegisterAudioComponents(store.Components());
    RegisterAudioAssets(store);
    RegisterRenderComponents(store.Components());
    RegisterRenderAssets(store);
    RegisterParticleComponents(store.Components());
    RegisterPhysicsComponents(store.Components());
    RegisterPhysicsAssets(store);
    RegisterNavigationComponents(store.Components());
    RegisterUiComponents(store.Components());
    RegisterUiAssets(store);
}

// Physics and rendering register content above but add no module here.
void AddEngineModules(Runtime& runtime) {
    AddAnimationModules(runtime);
    AddAudioModule(runtime);
    AddParticleModule(runtime);
    AddNavigation(runtime);
    AddUi(runtime);
}

}  // namespace hf
