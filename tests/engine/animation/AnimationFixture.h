/*
 * Lets a test write JSON assets and play them at once. Controller text passed to Animated goes to
 * a file, is loaded through the store and is handed to an Animator beside a Panel. Stepping the
 * runtime then changes the Panel's fields and calls its actions, where the test reads the result.
 */
#pragma once
// A runtime with the animation modules and an asset folder that tests write into.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "support/RuntimeFixture.h"

namespace hf::animtest {

/// A component whose fields and actions clips key and call.
struct Panel : Component {
    float glow = 0;
    Color tint{0.2f, 0.4f, 0.6f, 1};
    std::vector<std::string> notes;
    // Clips reach these by name: a curve's property "Panel.glow" finds the field, an event's
    // "call": "Note" finds the action.
    void Describe(Fields& f) override {
        f.Optional("glow", glow);
        f.Optional("tint", tint);
        f.Action("Note", this, &Panel::Note);
        f.Action("Deactivate", this, &Panel::Deactivate);
    }
    void Note(std::string text) { notes.push_back(std::move(text)); }
    // Destroys the whole object, so a Ref to it turns empty once an event has called this.
    void Deactivate() { Object().Destroy(); }
};

class AnimationTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        AddAnimationModules(Rt());
        _store = std::make_unique<AssetStore>(Rt(), DataFolder());
        RegisterAnimationAssets(*_store);
        RegisterAnimationComponents(_store->Components());
        _store->Components().Register<Panel>();
    }
    void TearDown() override {
        // The store was built on the runtime, so it goes before the base class tears down.
        _store.reset();
        RuntimeTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = DataFolder() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so a Load right after finds
        // the whole text.
        std::ofstream(file) << text;
    }
    AssetRef<AnimatorController> Controller(const std::string& path, const std::string& text) {
        Write(path, text);
        return AssetRef<AnimatorController>(_store->Load<AnimatorController>(path), path);
    }
    /// An object with a `Panel` and an animator playing `text`, and a child "Child".
    Animator& Animated(const std::string& text, AnimatorUpdateMode mode = AnimatorUpdateMode::Normal) {
        // Counts over all calls, so two animators never share a controller path.
        static int count = 0;
        auto& obj = Rt().CreateObject("Animated");
        Rt().CreateObject("Child", &obj);
        obj.AddComponent<Panel>();
        auto& animator = obj.AddComponent<Animator>();
        animator.SetController(Controller("Animators/Test" + std::to_string(count++), text));
        animator.SetUpdateMode(mode);
        return animator;
    }
    static Panel& PanelOf(Animator& a) { return *a.Object().GetComponent<Panel>(); }
    TweenModule& Tweens() { return Rt().Module<TweenModule>(); }

    std::unique_ptr<AssetStore> _store;
};

}  // namespace hf::animtest
