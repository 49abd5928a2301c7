/*
 * Checks where RectTransform, canvases and layout groups put rectangles, with numbers worked out
 * by hand, mostly on a 1080 x 2360 overlay screen. There are two ways to read a result: WorldRect
 * and Rect resolve pending layout on the spot, while CachedRect returns what the last layout left.
 * Tests of the frame's own work therefore call Step and then read CachedRect, so that the reading
 * cannot repair what the frame missed. Tests that build a canvas per case destroy it and Step
 * before the next one.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

namespace hf::test {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect world;  // in screen units, the overlay canvas being 1080 x 2360
    };
    // The size is the anchors' span plus sizeDelta, and the pivot stands at the position measured
    // from the anchors. Fourth case: 1080 - 40 = 1040 wide and centred, so x runs from 20 to 1060.
    // Fifth: a strip 200 high whose top is 100 below the screen's, 2360 - 100 = 2260, down to
    // 2060.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 1130}, {640, 1230}}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {{970, 2250}, {1070, 2350}}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {{20, 30}, {1060, 2330}}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {{0, 2060}, {1080, 2260}}},
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {400, 130}, {{340, 300}, {740, 430}}},
    };
    SceneObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SceneObject& o = Rt().CreateObject("R", &canvas);
        auto& r = o.AddComponent<RectTransform>();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.sizeDelta);
        UiRect w = r.WorldRect();
        EXPECT_NEAR(w.min.x, c.world.min.x, 1e-3f);
        EXPECT_NEAR(w.min.y, c.world.min.y, 1e-3f);
        EXPECT_NEAR(w.max.x, c.world.max.x, 1e-3f);
        EXPECT_NEAR(w.max.y, c.world.max.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, OverlayCanvasFollowsTheScreenShapeInUnits) {
    Ui().SetScreen(ScreenMetrics::ForWindow(1080, 1920));  // 9:16: wider in units
    SceneObject& canvas = MakeCanvas();
    UiRect r = canvas.GetComponent<RectTransform>()->WorldRect();
    // The height stays 2360 units and the width follows the shape: 2360 * 9 / 16 = 1327.5.
    EXPECT_NEAR(r.Height(), 2360, 1e-3f);
    EXPECT_NEAR(r.Width(), 2360 * 9.f / 16.f, 1e-2f);
    EXPECT_NEAR(r.min.x, 0, 1e-3f);
}

TEST_F(RectTransformTest, EachFrameLaysOutAWorldCanvasByTheRectanglesItHasNow) {
    // What the frame remembers of a canvas (its own rectangle, whether one stands above) must follow
    // components that come and go.
    SceneObject& holder = Rt().CreateObject("Holder");
    SceneObject& canvas = Rt().CreateObject("Panel", &holder);
    canvas.AddComponent<Canvas>().SetMode(CanvasMode::World);
    Step();
    // A canvas without a rectangle of its own is not among those laid out.
    EXPECT_TRUE(Ui().CanvasesInOrder().empty());
    auto& rect = canvas.AddComponent<RectTransform>();
    rect.SetSizeDelta({140, 60});
    SceneObject& fill = MakeRect(canvas, "Fill", {0, 0}, {0, 0});
    fill.GetComponent<RectTransform>()->Stretch();
    // Fill is stretched with nothing added, so its size is the canvas's size as the last frame saw
    // it.
    const auto filled = [&] {
        Step();
        return fill.GetComponent<RectTransform>()->CachedRect().Size();
    };
    EXPECT_EQ(filled(), Vec2(140, 60));
    rect.SetSizeDelta({200, 50});
    EXPECT_EQ(filled(), Vec2(200, 50));
    // A rectangle above places the canvas when it is read; the frame lays out only what is below it.
    RectTransform& above = holder.AddComponent<RectTransform>();
    // This size has to wait: while the holder has a rectangle the frame keeps the canvas's old 200
    // x 50, and it takes up 300 x 40 once the holder's is gone.
    rect.SetSizeDelta({300, 40});
    EXPECT_EQ(filled(), Vec2(200, 50));
    above.Destroy();
    EXPECT_EQ(filled(), Vec2(300, 40));
    rect.Destroy();
    Step();
    EXPECT_TRUE(Ui().CanvasesInOrder().empty());
}

TEST_F(RectTransformTest, EachFrameLaysOutTheTreeAsItStandsNow) {
    // The frame remembers where the rectangles of a canvas's tree are; each case changes the tree after a
    // frame and expects the next frame to lay out what is there now.
    struct Tree {
        SceneObject* canvas;
        SceneObject* wide;    // 300 x 100, holding `item`
        SceneObject* narrow;  // 50 x 40, empty
        SceneObject* item;    // stretched over its parent
    };
    struct Case {
        const char* name;
        std::function<RectTransform*(Tree&)> change;  // the rectangle to look at afterwards
        Vec2 size;
    };
    // A stretched rectangle takes its parent's size, so the size shows which parent it was laid
    // out under.
    const auto stretched = [](SceneObject& o) -> RectTransform& {
        auto& r = o.AddComponent<RectTransform>();
        r.Stretch();
        return r;
    };
    const Case cases[] = {
        {"an object gains a rectangle",
         [&](Tree& tree) {
             SceneObject& bare = Rt().CreateObject("Bare", tree.narrow);
             // A frame passes while Bare has no rectangle, so what the frame remembers of the tree
             // is made without it.
             Step();
             return &stretched(bare);
         },
         {50, 40}},
        {"a rectangle is replaced",
         [&](Tree& tree) {
             // The old and the new rectangle change places within one frame, with no Step between.
             tree.item->GetComponent<RectTransform>()->Destroy();
             return &stretched(*tree.item);
         },
         {300, 100}},
        {"an object moves to another parent",
         [&](Tree& tree) {
             tree.item->SetParent(tree.narrow, false);
             return tree.item->GetComponent<RectTransform>();
         },
         {50, 40}},
        {"an object takes the place of a destroyed one",
         [&](Tree& tree) {
             tree.item->Destroy();
             // Lets the destroyed object go before the new one is made in its place.
             Step();
             return &stretched(Rt().CreateObject("Next", tree.wide));
         },
         {300, 100}},
        {"an object without a rectangle gains one above another",
         [&](Tree& tree) {
             SceneObject& bare = Rt().CreateObject("Bare", tree.wide);
             // Below is laid out once with no rectangle on its parent; then Bare gains one, and
             // both must span Wide's 300 x 100.
             RectTransform& below = stretched(Rt().CreateObject("Below", &bare));
             Step();
             stretched(bare);
             return &below;
         },
         {300, 100}},
        {"a layout group comes",
         [&](Tree& tree) {
             MakeRect(*tree.narrow, "First", {0, 0}, {10, 10});
             Step();
             auto& g = tree.narrow->AddComponent<HorizontalLayoutGroup>();
             // Width and height are controlled and expanded, so two children share the 50 x 40
             // parent: 25 x 40 each.
             g.SetControlChildSize(true, true);
             g.SetChildForceExpand(true, true);
             return MakeRect(*tree.narrow, "Second", {0, 0}, {10, 10}).GetComponent<RectTransform>();
         },
         {25, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree{};
        tree.canvas = &Rt().CreateObject("Panel");
        tree.canvas->AddComponent<RectTransform>().SetSizeDelta({400, 400});
        tree.canvas->AddComponent<Canvas>().SetMode(CanvasMode::World);
        tree.wide = &MakeRect(*tree.canvas, "Wide", {0, 0}, {300, 100});
        tree.narrow = &MakeRect(*tree.canvas, "Narrow", {0, 0}, {50, 40});
        tree.item = &Rt().CreateObject("Item", tree.wide);
        stretched(*tree.item);
        // This frame lays the tree out as built; without it there would be nothing remembered that
        // could go stale.
        Step();
        RectTransform* looked = c.change(tree);
        Step();
        EXPECT_EQ(looked->CachedRect().Size(), c.size);
        tree.canvas->Destroy();
        Step();
    }
}

TEST_F(RectTransformTest, ALayoutGroupSwitchedOffOrDestroyedStopsPlacing) {
    SceneObject& canvas = Rt().CreateObject("Panel");
    canvas.AddComponent<RectTransform>().SetSizeDelta({400, 400});
    canvas.AddComponent<Canvas>().SetMode(CanvasMode::World);
    SceneObject& row = MakeRect(canvas, "Row", {0, 0}, {400, 100});
    auto* first = MakeRect(row, "First", {0, 0}, {100, 100}).GetComponent<RectTransform>();
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // The cached rectangle is in the object's own space, so adding the local position gives the
    // left edge in the row's space.
    const auto placedAt = [&] {
        Step();
        return first->CachedRect().min.x + first->Object().LocalPosition().x;
    };
    EXPECT_EQ(placedAt(), -200);  // the group puts it at the row's left
    // Position and anchors are set again because the group has written its own into the child.
    // Once the group is off they hold: the centre is at 50 and half the width is 50, so the left
    // edge is at 0.
    first->SetAnchoredPosition({50, 0});
    first->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    group.SetEnabled(false);
    EXPECT_EQ(placedAt(), 0);
    group.SetEnabled(true);
    EXPECT_EQ(placedAt(), -200);
    // Switched on again, the group has overwritten these values, so they are set anew.
    first->SetAnchoredPosition({50, 0});
    first->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    group.Destroy();
    EXPECT_EQ(placedAt(), 0);
}

TEST_F(RectTransformTest, ARootThatBecomesAScreenCanvasFillsTheScreen) {
    SceneObject& root = Rt().CreateObject("Root");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 100});
    SceneObject& fill = Rt().CreateObject("Fill", &root);
    auto& filled = fill.AddComponent<RectTransform>();
    filled.Stretch();
    // The root has no canvas yet, so the test resolves the tree by hand.
    rect.ResolveTree();
    EXPECT_EQ(filled.CachedRect().Size(), Vec2(100, 100));
    // A new Canvas fills the screen here, and the screen's size then overrides the root's 100 x
    // 100.
    root.AddComponent<Canvas>();
    Step();
    EXPECT_EQ(filled.CachedRect().Size(), Vec2(1080, 2360));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeRect(canvas, "Moved", {0, 0}, {100, 100});
    auto* r = o.GetComponent<RectTransform>();
    // Settles the first placement, so that SetPosition moves an object already laid out.
    r->Rect();
    o.SetPosition({100, 200, 0});  // screen units on an overlay canvas
    // The anchor is the canvas's centre at x 540, so x 100 lies at -440 from it.
    EXPECT_NEAR(r->AnchoredPosition().x, 100 - 540, 1e-3f);
    EXPECT_NEAR(r->WorldRect().Center().y, 200, 1e-3f);
}

TEST_F(RectTransformTest, LayoutsPlaceTheirChildren) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> addLayout;
        std::vector<Vec2> childSizes;
        std::vector<Vec2> expectedTopLefts;  // relative to the parent's top left, y down
    };
    // Vertical: 50 + 10 puts the second child 60 down, and 30 + 10 more puts the third at 100. The
    // grid goes by its cells and not by the children's own 1 x 1 sizes.
    const Case cases[] = {
        {"vertical",
         [](SceneObject& o) {
             auto& g = o.AddComponent<VerticalLayoutGroup>();
             g.SetSpacing(10);
         },
         {{100, 50}, {200, 30}, {50, 20}},
         {{0, 0}, {0, 60}, {0, 100}}},
        {"horizontal",
         [](SceneObject& o) {
             auto& g = o.AddComponent<HorizontalLayoutGroup>();
             g.SetSpacing(5);
         },
         {{100, 50}, {200, 30}},
         {{0, 0}, {105, 0}}},
        {"grid",
         [](SceneObject& o) {
             o.AddComponent<GridLayoutGroup>();  // cells of 100 in a 350 wide parent: three a row
         },
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
         {{0, 0}, {100, 0}, {200, 0}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& canvas = MakeCanvas();
        SceneObject& parent = MakeRect(canvas, "Parent", {0, 0}, {350, 800});
        c.addLayout(parent);
        std::vector<RectTransform*> children;
        // The children start far off, so a right place can only come from the layout.
        for (Vec2 s : c.childSizes)
            children.push_back(MakeRect(parent, "Child", {999, 999}, s).GetComponent<RectTransform>());
        UiRect p = parent.GetComponent<RectTransform>()->WorldRect();
        for (size_t i = 0; i < children.size(); ++i) {
            UiRect w = children[i]->WorldRect();
            EXPECT_NEAR(w.min.x - p.min.x, c.expectedTopLefts[i].x, 1e-3f) << i;
            EXPECT_NEAR(p.max.y - w.max.y, c.expectedTopLefts[i].y, 1e-3f) << i;
        }
        canvas.Destroy();
        Step();
    }
}

TEST_F(RectTransformTest, ReadingARectResolvesPendingLayoutAtOnce) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = MakeRect(canvas, "List", {0, 0}, {400, 1000});
    list.AddComponent<VerticalLayoutGroup>().SetSpacing(20);
    SceneObject& first = MakeRect(list, "First", {0, 0}, {400, 100});
    SceneObject& second = MakeRect(list, "Second", {0, 0}, {400, 100});
    // Second is expected 120 below this edge: First's height of 100 and a spacing of 20.
    float listTop = list.GetComponent<RectTransform>()->WorldRect().max.y;
    // Built and reordered in the same call, without a frame between.
    EXPECT_NEAR(second.GetComponent<RectTransform>()->WorldRect().max.y, listTop - 120, 1e-3f);
    second.SetAsFirstSibling();
    EXPECT_NEAR(second.GetComponent<RectTransform>()->WorldRect().max.y, listTop, 1e-3f);
    EXPECT_NEAR(first.GetComponent<RectTransform>()->WorldRect().max.y, listTop - 120, 1e-3f);
    // An inactive child takes no room: Third follows Second directly, at 120 and not at 240.
    first.SetActive(false);
    SceneObject& third = MakeRect(list, "Third", {0, 0}, {400, 50});
    EXPECT_NEAR(third.GetComponent<RectTransform>()->WorldRect().max.y, listTop - 120, 1e-3f);
}

TEST_F(RectTransformTest, ControlledChildSizesAndAlignment) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = MakeRect(canvas, "Row", {0, 0}, {600, 200});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    // Just the height is controlled and expanded, so the children grow from 10 to 200 high and
    // keep their width of 100. Of the row's 600 units 400 are left, 200 on either side.
    h.SetControlChildSize(false, true);
    h.SetChildForceExpand(false, true);
    h.SetChildAlignment(TextAnchor::MiddleCenter);
    SceneObject& a = MakeRect(row, "A", {0, 0}, {100, 10});
    SceneObject& b = MakeRect(row, "B", {0, 0}, {100, 10});
    UiRect r = row.GetComponent<RectTransform>()->WorldRect();
    UiRect ra = a.GetComponent<RectTransform>()->WorldRect(),
           rb = b.GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(ra.Height(), 200, 1e-3f);
    EXPECT_NEAR(ra.min.x - r.min.x, 200, 1e-3f);  // 400 left over, centred
    EXPECT_NEAR(rb.min.x - ra.max.x, 0, 1e-3f);
}

}  // namespace
}  // namespace hf::test
