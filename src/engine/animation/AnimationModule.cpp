/*
 * Keeps a list of raw pointers to the enabled animators and advances them once a frame, in the
 * order they joined. Each animator stores its own place in the list, so leaving takes no search:
 * the place is blanked, and the list closes up after the next pass. The loaders for clips and
 * controllers are registered here too, and each finishes its asset, by Prepare or Resolve, before
 * handing it out.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/TweenModule.h"
#include "engine/assets/AssetStore.h"

namespace hf {

// An index of 0 or more means the animator is listed already, so a second call adds nothing.
void AnimationModule::Add(Animator& animator) {
    if (animator._moduleIndex >= 0) return;
    animator._moduleIndex = static_cast<int>(_animators.size());
    _animators.push_back(&animator);
}

// An animator switched off and on again during a pass leaves a hole and joins at the end, past the
// count OnUpdate took, so one pass does not advance it twice.
void AnimationModule::Remove(Animator& animator) {
    int index = animator._moduleIndex;
    if (index < 0) return;
    animator._moduleIndex = -1;
    // The hole closes at the end of the next pass, so that animators keep the order they came in.
    _animators[static_cast<size_t>(index)] = nullptr;
}

size_t AnimationModule::AnimatorCount() const {
    return static_cast<size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

void AnimationModule::OnUpdate() {
    const Time& time = _runtime.GetTime();
    // Animators enabled by an event of this pass wait for the next frame.
    size_t count = _animators.size();
    // Animators lie all over memory: each one's memory is asked for a few turns ahead, in three steps
    // that each follow pointers fetched by the one before, far enough apart for the fetches to land.
    constexpr size_t SelfAhead = 8, BlocksAhead = 5, TargetsAhead = 2;
    // Gives null for a hole and past the end. It indexes the list afresh each time, as an event
    // may enlarge the list and move its storage.
    auto ahead = [&](size_t i) -> const Animator* { return i < count ? _animators[i] : nullptr; };
    for (size_t i = 0; i < SelfAhead; ++i) {
        if (const Animator* a = ahead(i)) a->PrefetchSelf();
    }
    for (size_t i = 0; i < BlocksAhead; ++i) {
        if (const Animator* a = ahead(i)) a->PrefetchBlocks();
    }
    for (size_t i = 0; i < TargetsAhead; ++i) {
        if (const Animator* a = ahead(i)) a->PrefetchTargets();
    }
    for (size_t i = 0; i < count; ++i) {
        if (const Animator* a = ahead(i + SelfAhead)) a->PrefetchSelf();
        if (const Animator* a = ahead(i + BlocksAhead)) a->PrefetchBlocks();
        if (const Animator* a = ahead(i + TargetsAhead)) a->PrefetchTargets();
        // Read only now, since an event of an earlier animator may have blanked this place.
        Animator* a = _animators[i];
        if (!a) continue;
        float seconds =
            a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
        // An exception ends this animator's step alone; the ones after it still advance.
        try {
            a->Advance(seconds);
        } catch (const std::exception& e) {
            Runtime::ReportException(&a->Object(), "Animator", e);
        }
    }
    // Closing holes shifts places, so the indexes are written anew; with a stale one, Remove would
    // blank another animator's place.
    if (std::find(_animators.begin(), _animators.end(), nullptr) != _animators.end()) {
        std::erase(_animators, nullptr);
        for (size_t i = 0; i < _animators.size(); ++i) _animators[i]->_moduleIndex = static_cast<int>(i);
    }
}

// With its index reset, an animator that is disabled or destroyed later makes Remove return at
// once instead of writing into the emptied list.
void AnimationModule::OnShutdown() {
    for (Animator* a : _animators)
        if (a) a->_moduleIndex = -1;
    _animators.clear();
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>();
}

void RegisterAnimationAssets(AssetStore& store) {
    store.RegisterLoader<AnimationClip>("AnimationClip", ".json", [&store](const AssetFile& f) {
        auto clip = std::make_shared<AnimationClip>();
        store.ReadDataAsset(f, "AnimationClip", [&](Fields& fields) { clip->Describe(fields); });
        clip->Prepare();
        return clip;
    });
    store.RegisterLoader<AnimatorController>("AnimatorController", ".json", [&store](const AssetFile& f) {
        auto controller = std::make_shared<AnimatorController>();
        store.ReadDataAsset(f, "AnimatorController", [&](Fields& fields) { controller->Describe(fields); });
        // Resolve works on the controller alone and knows no file, so its error is thrown again
        // with the path added.
        try {
            controller->Resolve();
        } catch (const FieldError& e) {
            throw AssetError(f.file.string(), e.Key(), e.what());
        }
        return controller;
    });
}

void AddAnimationModules(Runtime& runtime) {
    runtime.AddModule(std::make_unique<AnimationModule>(runtime), module_order::Animation);
    runtime.AddModule(std::make_unique<TweenModule>(runtime), module_order::Tweens);
}

}  // namespace hf
