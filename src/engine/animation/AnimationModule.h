#pragma once
// The animation step of the frame: every enabled animator advances, writes its pose and fires its events.
#include <vector>

#include "engine/scene/Runtime.h"

namespace hf {

class Animator;
class AssetStore;
class ComponentRegistry;

/// Advances the enabled animators at step 6, each by scaled or unscaled time as its update mode says.
class AnimationModule : public RuntimeModule {
public:
    explicit AnimationModule(Runtime& runtime) : _runtime(runtime) {}
    void OnUpdate() override;
    void OnShutdown() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t AnimatorCount() const;

private:
    Runtime& _runtime;
    std::vector<Animator*> _animators;  // null where one left during a pass
};

/// The animator's component type, for content files.
void RegisterAnimationComponents(ComponentRegistry& registry);
/// Controllers ("AnimatorController" under "Animators/") and clips ("AnimationClip" under "Animations/").
void RegisterAnimationAssets(AssetStore& store);
/// Adds the animation and tween modules to a runtime.
void AddAnimationModules(Runtime& runtime);

}  // namespace hf
