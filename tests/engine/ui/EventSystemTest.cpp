/*
 * Feeds touches to the UI and checks who receives them: which canvas lies on top, what blocks or
 * lets through, when a press becomes a click or a scroll, and how a stick holds its finger.
 * Touches are queued by finger id and handled in Step, so a gesture is written as Began, Moved and
 * Ended with steps between. Positions are in screen units from the bottom left, on a screen of
 * 1080 by 2360, and At turns an offset from the centre into such a point. Several tests end by
 * checking that no pointer is left behind.
 */
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace hf::test {
namespace {

class EventSystemTest : public UiTest {
protected:
    /// A stick zone over the lower half of the screen, with its background and handle.
    Joystick& MakeStick(SceneObject& canvas) {
        SceneObject& zone = Rt().CreateObject("Zone", &canvas);
        auto& zr = zone.AddComponent<RectTransform>();
        // Stretched between these anchors with no extra size, the zone covers y from 0 to 1180
        // across the full width.
        zr.SetAnchors({0, 0}, {1, 0.5f});
        zr.SetSizeDelta({0, 0});
        // A fully transparent image still takes touches, so the zone can be hit without being
        // seen.
        zone.AddComponent<Image>().SetColor({0, 0, 0, 0});
        // The 300-unit background gives the stick a radius of 150, which the expected values in
        // the tests below rest on.
        SceneObject& bg = MakeRect(zone, "Background", {0, 0}, {300, 300}, {0, 0});
        SceneObject& handle = MakeRect(bg, "Handle", {0, 0}, {120, 120});
        auto& stick = zone.AddComponent<Joystick>();
        stick.SetParts(bg.GetComponent<RectTransform>(), handle.GetComponent<RectTransform>());
        return stick;
    }
};

TEST_F(EventSystemTest, TheCanvasOfHigherSortOrderTakesTheTouch) {
    int low = 0, high = 0;
    SceneObject& top = MakeCanvas(5, "Top");
    SceneObject& bottom = MakeCanvas(1, "Bottom");  // made later, still beneath
    MakeButton(bottom, "Low", {0, 0}, {300, 300}, &low);
    MakeButton(top, "High", {0, 0}, {300, 300}, &high);
    Tap(At({0, 0}));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // From 5 to 0 puts this canvas under the one at 1. The next tap must already use the new
    // order.
    top.GetComponent<Canvas>()->SetSortOrder(0);
    Tap(At({0, 0}));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
    // Within a canvas, the later sibling lies above.
    EXPECT_EQ(Ui().Raycast(At({0, 0}))->Name(), "Low");
    // The buttons reach 150 units from the centre, so 400 up there is only empty canvas, which
    // takes no touch.
    EXPECT_EQ(Ui().Raycast(At({0, 400})), nullptr);
}

TEST_F(EventSystemTest, ACanvasUnderAnotherDrawsWithItsRootWhereverItMoves) {
    SceneObject& outer = MakeCanvas(0, "Outer");
    SceneObject& inner = MakeCanvas(3, "Inner");
    SceneObject& holder = Rt().CreateObject("Holder");
    // Asks for the list afresh at every call, so each check sees the effect of the change just
    // before it, with no step in between.
    const auto roots = [&] {
        std::vector<std::string> names;
        for (Canvas* c : Ui().CanvasesInOrder()) names.push_back(c->Object().Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(roots(), (Names{"Outer", "Inner"}));
    // A canvas with another canvas above it leaves the list, since it draws with its root. Under
    // the plain holder it counts as a root again.
    inner.SetParent(&outer);
    EXPECT_EQ(roots(), (Names{"Outer"}));
    inner.SetParent(&holder);
    EXPECT_EQ(roots(), (Names{"Outer", "Inner"}));
    // The tree above changes without the inner canvas moving: a canvas comes and goes on its holder.
    Canvas& added = holder.AddComponent<Canvas>();
    EXPECT_EQ(roots(), (Names{"Outer"}));
    added.Destroy();
    EXPECT_EQ(roots(), (Names{"Outer", "Inner"}));
    // The inner canvas is now two levels below the outer one, and only its holder moved; any
    // canvas further up has to count, not just a direct parent.
    holder.SetParent(&outer);
    EXPECT_EQ(roots(), (Names{"Outer"}));
}

TEST_F(EventSystemTest, CanvasesOfOneSortOrderListInTheOrderTheyWereSwitchedOn) {
    std::vector<SceneObject*> canvases;
    for (const char* name : {"A", "B", "C"}) canvases.push_back(&MakeCanvas(0, name));
    const auto listed = [&] {
        std::string names;
        for (Canvas* c : Ui().CanvasesInOrder()) names += c->Object().Name();
        return names;
    };
    EXPECT_EQ(listed(), "ABC");
    // The same canvases, switched on again in another order between two listings.
    canvases[0]->SetActive(false);
    // Off and on with no listing in between, so the number of canvases looks unchanged. A still
    // has to move behind C.
    canvases[0]->SetActive(true);
    EXPECT_EQ(listed(), "BCA");
    // The sort order comes first and the order of switching on only settles ties: C at -1 leads,
    // then B and A, both at 0.
    canvases[2]->GetComponent<Canvas>()->SetSortOrder(-1);
    EXPECT_EQ(listed(), "CBA");
    canvases[1]->SetActive(false);
    EXPECT_EQ(listed(), "CA");
}

TEST_F(EventSystemTest, AWorldCanvasTakesNoTouchesWhateverItsSortOrder) {
    int screen = 0, world = 0;
    MakeButton(MakeCanvas(0, "Screen"), "OnScreen", {0, 0}, {300, 300}, &screen);
    // Over the same point in world units, and sorted above.
    SceneObject& panel = Rt().CreateObject("Panel");
    // (540, 1180) is the screen's centre in units, so a hit test that treated world positions as
    // screen ones would find this panel under the tap.
    panel.SetLocalPosition({540, 1180, 0});
    panel.AddComponent<RectTransform>().SetSizeDelta({1000, 1000});
    Canvas& canvas = panel.AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::World);
    canvas.SetSortOrder(10);
    MakeButton(panel, "InWorld", {0, 0}, {1000, 1000}, &world);
    Tap(At({0, 0}));
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(world, 0);
    EXPECT_EQ(Ui().Raycast(At({0, 0}))->Name(), "OnScreen");
}

TEST_F(EventSystemTest, ABlockerSwallowsATouch) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "Button", {0, 0}, {300, 300}, &clicks);
    SceneObject& blocker = MakeImage(canvas, "Blocker", {0, 0}, {1080, 2360});
    blocker.GetComponent<Image>()->SetColor({0, 0, 0, 0});  // invisible, yet it blocks
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    // Two ways to let touches through are tried apart: first the image stops being a target, then
    // it is one again but its object is off.
    blocker.GetComponent<Image>()->SetRaycastTarget(false);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    blocker.GetComponent<Image>()->SetRaycastTarget(true);
    blocker.SetActive(false);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
    int under = 0, over = 0;
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "Under", {0, 0}, {300, 300}, &under);
    SceneObject& window = MakeRect(canvas, "Window", {0, 0}, {1080, 2360});
    auto& group = window.AddComponent<CanvasGroup>();
    MakeButton(window, "Over", {0, 0}, {200, 200}, &over);
    // Made after the button, the dim lies over it and would take the tap until the order is
    // changed on the next line.
    MakeImage(window, "Dim", {0, 0}, {1080, 2360});
    window.GetComponent<RectTransform>()->Object().Child(0).SetAsLastSibling();  // the button above the dim
    Tap(At({0, 0}));
    EXPECT_EQ(over, 1);
    // Not interactable: the window still blocks, but its button does not click.
    group.SetInteractable(false);
    // The count stays at 1 on both buttons' sides: the window's button does not click, and the one
    // under the window is not reached.
    Tap(At({0, 0}));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // Not blocking: touches pass through the whole group.
    group.SetBlocksRaycasts(false);
    Tap(At({0, 0}));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(EventSystemTest, ADragThatStartsOnAButtonInAScrollViewScrollsWithoutAClick) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = MakeImage(canvas, "View", {0, 0}, {600, 800});
    view.AddComponent<RectMask>();
    // Anchor and pivot both sit at the top, so the content's offset is 0 at the start and grows as
    // it scrolls up.
    SceneObject& content = MakeRect(view, "Content", {0, 0}, {600, 2000}, {0.5f, 1});
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    content.AddComponent<VerticalLayoutGroup>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    auto* probe = &MakeButton(content, "Item", {0, 0}, {600, 200}, &clicks).AddComponent<PointerProbe>();
    // The view reaches 400 units up and the item is 200 high, so 300 is the item's middle.
    Vec2 start = At({0, 300});  // the first item, at the top of the view
    EXPECT_EQ(Ui().Raycast(start)->Name(), "Item");
    Touch(0, start, TouchPhase::Began);
    Step();
    EXPECT_EQ(probe->downs, 1);
    // The finger climbs 200 units in steps of 20. The first 40 go to the drag threshold, which
    // leaves the content 160 units up.
    for (int i = 1; i <= 10; ++i) {
        Touch(0, start + Vec2(0, 20.f * i), TouchPhase::Moved);
        Step();
    }
    EXPECT_EQ(probe->ups, 1);  // the drag took the finger
    // It follows the finger from where the drag began, past the threshold.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 160, 1e-3f);
    Touch(0, start + Vec2(0, 200), TouchPhase::Ended);
    Step();
    EXPECT_EQ(clicks, 0);
    // Still one: the button had its pointer-up when the drag began, and lifting the finger must
    // not send a second.
    EXPECT_EQ(probe->ups, 1);
    // A plain tap on the item still clicks.
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 0, 1e-3f);
    Tap(start);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ScrollInertiaComesToRestInsideTheBounds) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = MakeImage(canvas, "View", {0, 0}, {600, 800});
    view.AddComponent<RectMask>();
    SceneObject& content = MakeImage(view, "Content", {0, 0}, {600, 4000});
    content.GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    // Starts low in the view to leave room for the upward flick: 300 units over five moves, then
    // released while still moving.
    Vec2 p = At({0, -300});
    Touch(0, p, TouchPhase::Began);
    Step();
    for (int i = 1; i <= 5; ++i) {
        Touch(0, p + Vec2(0, 60.f * i), TouchPhase::Moved);
        Step();
    }
    Touch(0, p + Vec2(0, 300), TouchPhase::Ended);
    Step();
    float released = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_GT(scroll.Velocity().y, 1000);
    Step(600);
    float rest = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_GT(rest, released + 100);  // it glided on
    // Compared exactly: the glide has to end at zero and not fade for ever, and ten more steps
    // must not shift the content.
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    Step(10);
    EXPECT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition().y, rest);
    // A long flick stops at the bottom edge of the content.
    Touch(1, p, TouchPhase::Began);
    Step();
    for (int i = 1; i <= 5; ++i) {
        Touch(1, p + Vec2(0, 150.f * i), TouchPhase::Moved);
        Step();
    }
    // The finger ends at -300 + 750 = 450, above the view's edge at 400, yet the drag still
    // belongs to this view. The content can travel 4000 - 800 = 3200 units, the limit checked
    // below.
    Touch(1, p + Vec2(0, 750), TouchPhase::Ended);
    Step(600);
    EXPECT_LE(content.GetComponent<RectTransform>()->AnchoredPosition().y, 3200 + 1e-3f);
}

TEST_F(EventSystemTest, APressedButtonSwitchedOffGetsItsPointerUpWithoutAClick) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> switchOff;
    };
    // Three ways for a button to go away under a finger: its own object, an ancestor, or just the
    // component.
    const Case cases[] = {
        {"object switched off", [](SceneObject& o) { o.SetActive(false); }},
        {"parent switched off", [](SceneObject& o) { o.Parent()->SetActive(false); }},
        {"button disabled", [](SceneObject& o) { o.GetComponent<Button>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        SceneObject& canvas = MakeCanvas();
        SceneObject& panel = MakeRect(canvas, "Panel", {0, 0}, {1080, 2360});
        SceneObject& button = MakeButton(panel, "Button", {0, 0}, {300, 300}, &clicks);
        auto& probe = button.AddComponent<PointerProbe>();
        Touch(0, At({0, 0}), TouchPhase::Began);
        Step();
        EXPECT_TRUE(button.GetComponent<Button>()->IsPressed());
        c.switchOff(button);
        Step();
        // The pointer-up arrives in the step after the switch, while the finger is still down.
        EXPECT_EQ(probe.ups, 1);
        EXPECT_FALSE(button.GetComponent<Button>()->IsHeld());
        // Back on and released over it: no click, no second pointer-up.
        button.SetActive(true);
        // All the switches are turned back on whichever case ran, so the finger lifts over a
        // working button. Only the earlier release keeps that from being a click.
        panel.SetActive(true);
        button.GetComponent<Button>()->SetEnabled(true);
        Touch(0, At({0, 0}), TouchPhase::Ended);
        Step();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(probe.ups, 1);
        canvas.Destroy();
        Step();
    }
}

TEST_F(EventSystemTest, ADestroyedPressedObjectLeavesNoFingerBehind) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    SceneObject& button = MakeButton(canvas, "Button", {0, 0}, {300, 300}, &clicks);
    Touch(0, At({0, 0}), TouchPhase::Began);
    Step();
    // Destroyed with the finger still down; the later lift must find no target and leave no
    // pointer counted.
    button.Destroy();
    Step();
    Touch(0, At({0, 0}), TouchPhase::Ended);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Ui().Events().PointerCount(), 0u);
}

TEST_F(EventSystemTest, InteractableIsApartFromEnabled) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeButton(canvas, "Button", {0, 0}, {300, 300}, &clicks);
    auto* b = o.GetComponent<Button>();
    b->SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(o.GetComponent<Image>()->Tint().r, 0.55f);  // the disabled look
    // Made interactable again before it is disabled, so that the missing click below has only one
    // cause.
    b->SetInteractable(true);
    b->SetEnabled(false);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    b->SetEnabled(true);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AClickHandlerThatThrowsIsLoggedWithItsObject) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    SceneObject& o = MakeButton(canvas, "Thrower", {0, 0}, {300, 300}, &clicks);
    o.GetComponent<Button>()->Clicked.Connect([] { throw std::runtime_error("boom"); });
    // Announced before the tap that causes it, and matched on the object's path, which is what
    // makes the log entry useful. MakeButton connected its counting handler first, so the click is
    // counted before the throw.
    ExpectError("Canvas/Thrower");
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);  // the other handler ran before
}

TEST_F(EventSystemTest, TheStickFollowsTheThumbAndLetsGo) {
    SceneObject& canvas = MakeCanvas();
    Joystick& stick = MakeStick(canvas);
    Step();
    // Nothing shows until a thumb comes down; the background then appears centred on that point
    // and is hidden again on release.
    EXPECT_FALSE(stick.Background()->Object().ActiveSelf());
    Vec2 down{300, 600};
    Touch(0, down, TouchPhase::Began);
    Step();
    EXPECT_TRUE(stick.Background()->Object().ActiveSelf());
    EXPECT_NEAR(stick.Background()->WorldRect().Center().x, 300, 1e-3f);
    // 75 units of the 150 radius give 0.5. The later move of 600 would give 4, but the direction
    // is held to length 1.
    Touch(0, down + Vec2(75, 0), TouchPhase::Moved);  // half the radius: no threshold for the stick
    Step();
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0, 1e-4f);
    Touch(0, down + Vec2(0, 600), TouchPhase::Moved);  // far beyond: length 1
    Step();
    EXPECT_NEAR(glm::length(stick.Direction()), 1, 1e-4f);
    Touch(0, down + Vec2(0, 600), TouchPhase::Ended);
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_FALSE(stick.Background()->Object().ActiveSelf());
}

TEST_F(EventSystemTest, FocusLossAndHidingReleaseTheStick) {
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&, SceneObject& canvas)> release;
    };
    const Case cases[] = {
        {"focus lost", [](EventSystemTest& t, SceneObject&) { t.Touches().NotifyFocusLost(); }},
        {"display hidden", [](EventSystemTest&, SceneObject& canvas) { canvas.SetActive(false); }},
        {"display destroyed", [](EventSystemTest&, SceneObject& canvas) { canvas.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas();
        Joystick& stick = MakeStick(canvas);
        // This reference turns empty once the joystick is destroyed, which happens in the third
        // case. After the release it is what tells whether the stick and the canvas may still be
        // touched.
        Ref<Joystick> ref(&stick);
        Touch(0, {300, 600}, TouchPhase::Began);
        Step();
        Touch(0, {300, 900}, TouchPhase::Moved);
        Step();
        EXPECT_GT(stick.Vertical(), 0.9f);
        // The finger stays down here: the pointer must be dropped by the release itself, before
        // any Ended arrives.
        c.release(*this, canvas);
        Step();
        if (ref) {
            EXPECT_EQ(stick.Direction(), Vec2(0));
            EXPECT_FALSE(stick.IsHeld());
        }
        EXPECT_EQ(Ui().Events().PointerCount(), 0u);
        // The finger lifts later; nothing jams, and a new touch works again.
        Touch(0, {300, 900}, TouchPhase::Ended);
        Step();
        if (ref) {
            // Needed after the hidden case; after a focus loss the canvas is already on. The new
            // touch then moves one full radius up, so the stick reads 1.
            canvas.SetActive(true);
            Touch(1, {500, 500}, TouchPhase::Began);
            Touch(1, {500, 650}, TouchPhase::Moved);
            Step();
            EXPECT_NEAR(stick.Vertical(), 1, 1e-4f);
            Touch(1, {500, 650}, TouchPhase::Ended);
            Step();
            canvas.Destroy();
        }
        Step();
    }
}

TEST_F(EventSystemTest, TwoFingersDriveTheStickAndAButtonAtOnce) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    Joystick& stick = MakeStick(canvas);
    // At 900 above the centre, y is 2080, well over the zone's top at 1180, so the two fingers
    // have separate targets.
    MakeButton(canvas, "Pause", {0, 900}, {200, 200}, &clicks);
    Touch(0, {300, 600}, TouchPhase::Began);
    Touch(0, {450, 600}, TouchPhase::Moved);
    Step();
    EXPECT_NEAR(stick.Horizontal(), 1, 1e-4f);
    Touch(1, At({0, 900}), TouchPhase::Began);
    Step();
    // 150 units below where this finger came down, so the vertical reads -1 while the other finger
    // clicks in the same step.
    Touch(0, {300, 450}, TouchPhase::Moved);  // the stick keeps following its own finger
    Touch(1, At({0, 900}), TouchPhase::Ended);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(stick.Vertical(), -1, 1e-4f);
    EXPECT_TRUE(stick.IsHeld());
    // A second finger in the zone does not take the stick over.
    Touch(2, {800, 300}, TouchPhase::Began);
    Step();
    // The background stays at the first finger's x of 300 and does not jump to 800; lifting the
    // extra finger must not release the stick either.
    EXPECT_NEAR(stick.Background()->WorldRect().Center().x, 300, 1e-3f);
    Touch(2, {800, 300}, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(stick.IsHeld());
    Touch(0, {300, 450}, TouchPhase::Ended);
    Step();
    EXPECT_FALSE(stick.IsHeld());
}

}  // namespace
}  // namespace hf::test
