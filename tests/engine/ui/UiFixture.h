/*
 * Builds interface trees in code and drives them with simulated fingers. SetUp installs the module
 * and keeps its address, so the helpers are for use after it has run. The builders stack on each
 * other, a button on an image and an image on a rectangle, and hand back the scene object so that
 * it can serve as the next parent. Input goes through the runtime's TouchInput, and Tap steps the
 * runtime after each phase.
 */
#pragma once
// A runtime with the interface module, and small builders for canvases, rectangles and touches.
#include "engine/platform/KeyboardInput.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "support/RuntimeFixture.h"

namespace hf::test {

/// Counts the pointer hooks its object receives.
class PointerProbe : public Component {
public:
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int downs = 0, ups = 0, clicks = 0;
};

class UiTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        _ui = &AddUi(Rt());
    }

public:
    UiModule& Ui() { return *_ui; }
    TouchInput& Touches() { return Rt().Module<TouchInput>(); }

    SceneObject& MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
        SceneObject& o = Rt().CreateObject(name);
        o.AddComponent<RectTransform>();
        o.AddComponent<Canvas>().SetSortOrder(sortOrder);
        return o;
    }
    /// A rectangle with equal anchors at `anchor`, centred pivot, at `position` with `size`.
    SceneObject& MakeRect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                          Vec2 anchor = Vec2(0.5f)) {
        SceneObject& o = Rt().CreateObject(name, &parent);
        auto& r = o.AddComponent<RectTransform>();
        // Both anchors are one point, so the size delta is the whole size and owes nothing to the
        // parent's.
        r.SetAnchors(anchor, anchor);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return o;
    }
    SceneObject& MakeImage(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        SceneObject& o = MakeRect(parent, name, position, size);
        o.AddComponent<Image>();
        return o;
    }
    SceneObject& MakeButton(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                            int* clicks) {
        SceneObject& o = MakeImage(parent, name, position, size);
        auto& b = o.AddComponent<Button>();
        // The handler keeps the raw pointer, so the counter must outlive every click on this
        // button.
        b.Clicked.Connect([clicks] { ++*clicks; });
        return o;
    }
    /// Screen point of a position relative to the screen's centre (1080 x 2360 by default).
    static Vec2 At(Vec2 fromCentre) { return Vec2(540, 1180) + fromCentre; }
    void Touch(int id, Vec2 position, TouchPhase phase) { Touches().Push({id, position, phase}); }
    // Press and release go out in separate steps, so a tap takes two steps of the runtime.
    void Tap(Vec2 position, int id = 0) {
        Touch(id, position, TouchPhase::Began);
        Step();
        Touch(id, position, TouchPhase::Ended);
        Step();
    }

    // Not owned; null until SetUp has run.
    UiModule* _ui = nullptr;
};

}  // namespace hf::test
