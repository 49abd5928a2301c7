// A canvas whose tree has not changed since its last layout is left as it is; these tests change each
// kind of thing that the layout reads and expect the frame to lay out what is there now.
#include "engine/animation/AnimatedProperty.h"
#include "engine/assets/Fields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace hf::test {
namespace {

/// A row that counts how often it places its children.
class CountingRow : public HorizontalLayoutGroup {
public:
    // Counts first and then does the row's real work, so the tree behaves as with a plain row.
    void Arrange(RectTransform& self) override {
        ++arranged;
        HorizontalLayoutGroup::Arrange(self);
    }
    int arranged = 0;
};

// Holds the pieces for comparing two equal trees: Build makes one, Unsettle forces a full layout
// on it, and ExpectSame compares it with its twin. The fully laid out tree serves as the expected
// result, so the many kinds of change need no worked-out numbers.
class SettledLayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Narrower than the scaler's reference, so that how it matches width or height counts.
        Ui().SetScreen(ScreenMetrics::ForWindow(1080, 1920));
    }

    struct Tree {
        SceneObject *holder, *canvas, *panel, *row, *a, *b, *c, *grid, *free, *leaf, *bare, *deep;
        // The getters dereference what they find, so the component must still be there: bare, for
        // one, has no rectangle until a case adds it, and Row and Label serve only as long as
        // their component lives.
        RectTransform& Rect(SceneObject* o) const { return *o->GetComponent<RectTransform>(); }
        HorizontalLayoutGroup& Row() const { return *row->GetComponent<HorizontalLayoutGroup>(); }
        Text& Label() const { return *b->GetComponent<Text>(); }
    };

    // Makes a canvas with three branches under its panel: a row with controlled sizes, a free
    // rectangle with a stretched leaf, and an object without a rectangle that has one below it.
    // The cases pick the piece they change by its field in Tree.
    Tree Build(const std::string& name) {
        Tree t{};
        t.holder = &Rt().CreateObject(name);
        t.canvas = &Rt().CreateObject("Canvas", t.holder);
        t.canvas->AddComponent<RectTransform>();
        t.canvas->AddComponent<Canvas>();
        t.canvas->AddComponent<CanvasScaler>();
        t.panel = &MakeRect(*t.canvas, "Panel", {0, 0}, {-100, -200});
        // Stretched over the canvas and smaller by the negative sizes: 50 units in at either side,
        // 100 at top and bottom.
        t.Rect(t.panel).SetAnchors({0, 0}, {1, 1});
        t.row = &MakeRect(*t.panel, "Row", {0, 0}, {0, 120});
        // A strip along the panel's top, as wide as the panel and 120 high, so a change of the
        // panel's width reaches the row's children.
        t.Rect(t.row).SetAnchors({0, 1}, {1, 1});
        t.Rect(t.row).SetPivot({0.5f, 1});
        auto& row = t.row->AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(4);
        // The row sets its children's sizes, so A gets its preferred 100 and not its own 10, and B
        // goes by its text. A change to either can therefore move the siblings too.
        row.SetControlChildSize(true, true);
        row.SetChildForceExpand(false, true);
        row.SetChildAlignment(TextAnchor::MiddleCenter);
        t.a = &MakeRect(*t.row, "A", {0, 0}, {10, 10});
        t.a->AddComponent<LayoutElement>().SetPreferredWidth(100);
        t.b = &MakeRect(*t.row, "B", {0, 0}, {10, 10});
        auto& label = t.b->AddComponent<Text>();
        label.SetText("Hi");
        label.SetFontSize(40);
        t.c = &MakeRect(*t.row, "C", {0, 0}, {60, 60});
        // A grid measures itself by its width at the last frame, so the row takes a few frames to settle.
        t.grid = &MakeRect(*t.row, "Grid", {0, 0}, {250, 10});
        t.grid->AddComponent<GridLayoutGroup>();
        for (int i = 0; i < 3; ++i) MakeRect(*t.grid, "Cell", {0, 0}, {10, 10});
        t.free = &MakeRect(*t.panel, "Free", {-20, 20}, {200, 100}, {1, 0});
        t.Rect(t.free).SetPivot({1, 0});
        t.leaf = &MakeRect(*t.free, "Leaf", {0, 0}, {-10, -10});
        t.Rect(t.leaf).SetAnchors({0, 0}, {1, 1});
        // Bare breaks the chain of rectangles: Deep has no rectangle directly above it.
        t.bare = &Rt().CreateObject("Bare", t.panel);
        t.deep = &MakeRect(*t.bare, "Deep", {5, 5}, {30, 30});
        return t;
    }

    /// Makes every rectangle of the tree be laid out again at the next frame, as if nothing had settled.
    static void Unsettle(const Tree& t) {
        // Inactive objects are included, as some cases switch one off.
        for (RectTransform* r : t.holder->GetComponentsInChildren<RectTransform>(true))
            r->MarkLayoutChanged();
    }

    /// Everything the layout writes, rectangle by rectangle, is the same in both trees.
    static void ExpectSame(const Tree& settled, const Tree& full) {
        // The rectangles are paired by their order, inactive ones included, so both trees must
        // have had the same changes in the same order.
        auto a = settled.holder->GetComponentsInChildren<RectTransform>(true);
        auto b = full.holder->GetComponentsInChildren<RectTransform>(true);
        // On a mismatch this leaves just this function, not the test that called it; it keeps the
        // loop within both lists.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(a[i]->Object().Path());
            const SceneObject &x = a[i]->Object(), &y = b[i]->Object();
            EXPECT_EQ(x.Name(), y.Name());
            // CachedRect is read because WorldRect would resolve a pending layout and hide that
            // the frame had missed it.
            EXPECT_EQ(a[i]->CachedRect(), b[i]->CachedRect());
            EXPECT_EQ(x.LocalPosition(), y.LocalPosition());
            EXPECT_EQ(x.LocalScale(), y.LocalScale());
            EXPECT_EQ(x.LocalRotation(), y.LocalRotation());
            EXPECT_EQ(a[i]->SizeDelta(), b[i]->SizeDelta());
            EXPECT_EQ(a[i]->AnchorMin(), b[i]->AnchorMin());
            EXPECT_EQ(a[i]->AnchorMax(), b[i]->AnchorMax());
            EXPECT_EQ(a[i]->Pivot(), b[i]->Pivot());
        }
    }
};

TEST_F(SettledLayoutTest, EachChangeAfterALayoutReachesTheNextOne) {
    // Two trees get the same change; one is laid out as usual, the other in full at every frame. A change
    // that does not tell the layout leaves the first one as it was.
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Tree&)> change;  // `scratch` lies outside the tree
        std::function<void(Tree&)> prepare = {};          // before the trees settle
    };
    // Writes by property name through a binding, without calling the setter from here. The list
    // needs one float per component, two for an anchored position.
    const auto write = [](SceneObject& o, const char* property, std::vector<float> values) {
        BindProperty(o, property)->Write(values.data());
    };
    const Case cases[] = {
        {"anchored position", [](SceneObject&, Tree& t) { t.Rect(t.free).SetAnchoredPosition({-40, 60}); }},
        {"size of a parent", [](SceneObject&, Tree& t) { t.Rect(t.free).SetSizeDelta({300, 150}); }},
        {"size of the panel", [](SceneObject&, Tree& t) { t.Rect(t.panel).SetSizeDelta({-300, -200}); }},
        {"anchors", [](SceneObject&, Tree& t) { t.Rect(t.leaf).SetAnchors({0, 0.5f}, {1, 1}); }},
        {"one anchor", [](SceneObject&, Tree& t) { t.Rect(t.leaf).SetAnchorMax({0.5f, 1}); }},
        {"other anchor", [](SceneObject&, Tree& t) { t.Rect(t.leaf).SetAnchorMin({0.5f, 0}); }},
        {"pivot", [](SceneObject&, Tree& t) { t.Rect(t.free).SetPivot({0, 0}); }},
        {"stretched", [](SceneObject&, Tree& t) { t.Rect(t.free).Stretch(); }},
        {"sized", [](SceneObject&, Tree& t) { t.Rect(t.leaf).SetSize({50, 20}); }},
        {"moved by its transform", [](SceneObject&, Tree& t) { t.free->SetLocalPosition({10, 10, 0}); }},
        // The row puts it back.
        {"laid out child moved", [](SceneObject&, Tree& t) { t.c->SetLocalPosition({10, 10, 0}); }},
        {"laid out child moved in the world", [](SceneObject&, Tree& t) { t.c->SetPosition({10, 10, 0}); }},
        {"laid out child moved and turned",
         [](SceneObject&, Tree& t) { t.c->SetPositionAndRotation({30, 40, 0}, Quat(1, 0, 0, 0)); }},
        {"moved in the world", [](SceneObject&, Tree& t) { t.leaf->SetPosition({300, 400, 0}); }},
        {"moved and turned",
         [](SceneObject&, Tree& t) { t.free->SetPositionAndRotation({30, 40, 0}, Quat(1, 0, 0, 0)); }},
        {"animated field", [&](SceneObject&, Tree& t) { write(*t.free, "RectTransform.anchoredPosition", {30, 40}); }},
        {"child switched off", [](SceneObject&, Tree& t) { t.a->SetActive(false); }},
        {"child destroyed", [](SceneObject&, Tree& t) { t.b->Destroy(); }},
        {"child created", [this](SceneObject&, Tree& t) { MakeRect(*t.row, "D", {0, 0}, {40, 40}); }},
        {"child moved to another parent", [](SceneObject&, Tree& t) { t.c->SetParent(t.free, false); }},
        {"child moved out of the tree", [](SceneObject& s, Tree& t) { t.a->SetParent(&s, false); }},
        {"object moved into the tree", [](SceneObject&, Tree& t) { t.deep->SetParent(t.row, false); }},
        {"siblings reordered", [](SceneObject&, Tree& t) { t.c->SetAsFirstSibling(); }},
        {"sibling index", [](SceneObject&, Tree& t) { t.a->SetSiblingIndex(1); }},
        {"rectangle destroyed", [](SceneObject&, Tree& t) { t.Rect(t.c).Destroy(); }},
        {"object gains a rectangle", [](SceneObject&, Tree& t) { t.bare->AddComponent<RectTransform>(); }},
        {"preferred width", [](SceneObject&, Tree& t) { t.a->GetComponent<LayoutElement>()->SetPreferredWidth(250); }},
        {"preferred height",
         [](SceneObject&, Tree& t) { t.a->GetComponent<LayoutElement>()->SetPreferredHeight(30); }},
        {"layout element added",
         [](SceneObject&, Tree& t) { t.c->AddComponent<LayoutElement>().SetPreferredWidth(80); }},
        {"layout element switched off",
         [](SceneObject&, Tree& t) { t.a->GetComponent<LayoutElement>()->SetEnabled(false); },
         [](Tree& t) {
             // The flag is set through the described field, whose value pointer must really point
             // to a bool. A then keeps a position of its own outside the row, so that switching
             // the element off has an effect: the row takes A back.
             Fields f;
             t.a->GetComponent<LayoutElement>()->Describe(f);
             *static_cast<bool*>(f.Find("ignoreLayout")->value) = true;
             t.Rect(t.a).SetAnchoredPosition({-300, 0});
         }},
        {"spacing", [](SceneObject&, Tree& t) { t.Row().SetSpacing(30); }},
        {"padding", [](SceneObject&, Tree& t) { t.Row().SetPadding({10, 20, 5, 5}); }},
        {"alignment", [](SceneObject&, Tree& t) { t.Row().SetChildAlignment(TextAnchor::UpperLeft); }},
        {"controlled sizes", [](SceneObject&, Tree& t) { t.Row().SetControlChildSize(false, true); }},
        {"expansion", [](SceneObject&, Tree& t) { t.Row().SetChildForceExpand(true, true); }},
        {"layout switched off", [](SceneObject&, Tree& t) { t.Row().SetEnabled(false); }},
        {"layout switched on", [](SceneObject&, Tree& t) { t.Row().SetEnabled(true); },
         [](Tree& t) {
             // C's size is set while the row is off, so the row has something to overwrite when it
             // is switched on.
             t.Row().SetEnabled(false);
             t.Rect(t.c).SetSizeDelta({90, 30});
         }},
        {"layout destroyed", [](SceneObject&, Tree& t) { t.Row().Destroy(); }},
        {"text", [](SceneObject&, Tree& t) { t.Label().SetText("A much longer label"); }},
        {"font size", [](SceneObject&, Tree& t) { t.Label().SetFontSize(64); }},
        {"font", [](SceneObject&, Tree& t) { t.Label().SetFontName("Play-Regular"); }},
        {"outline", [](SceneObject&, Tree& t) { t.Label().SetOutline(6, Color(0, 0, 0, 1)); }},
        {"auto size", [](SceneObject&, Tree& t) { t.Label().SetAutoSize(true, 20, 90); }},
        {"text switched off", [](SceneObject&, Tree& t) { t.Label().SetEnabled(false); }},
        {"text switched on", [](SceneObject&, Tree& t) { t.Label().SetEnabled(true); },
         [](Tree& t) {
             // The text changes while the component is off, so switching it on is what has to
             // bring the new width in.
             t.Label().SetEnabled(false);
             t.Label().SetText("A much longer label");
         }},
        {"screen", [this](SceneObject&, Tree&) { Ui().SetScreen(ScreenMetrics::ForWindow(1080, 2100)); }},
        {"scaler", [](SceneObject&, Tree& t) { t.canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0); }},
        {"scaler switched off", [](SceneObject&, Tree& t) { t.canvas->GetComponent<CanvasScaler>()->SetEnabled(false); },
         [](Tree& t) { t.canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0); }},
        {"canvas turned", [](SceneObject&, Tree& t) { t.canvas->SetLocalEulerAngles({0, 0, 30}); }},
        {"canvas scaled", [](SceneObject&, Tree& t) { t.canvas->SetLocalScale({2, 2, 2}); }},
        {"canvas moved", [](SceneObject&, Tree& t) { t.canvas->SetLocalPosition({1, 2, 3}); }},
        {"canvas in the world", [](SceneObject&, Tree& t) { t.canvas->GetComponent<Canvas>()->SetMode(CanvasMode::World); }},
        {"canvas on the screen",
         [](SceneObject&, Tree& t) { t.canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Overlay); },
         [](Tree& t) {
             // The canvas starts with a size of its own, so that going to the screen visibly
             // changes it.
             t.canvas->GetComponent<Canvas>()->SetMode(CanvasMode::World);
             t.Rect(t.canvas).SetSizeDelta({500, 700});
         }},
        {"rectangle above the canvas", [](SceneObject&, Tree& t) { t.holder->AddComponent<RectTransform>(); }},
        // Then the canvas is a free root again, no longer left where the rectangle above would put it.
        {"rectangle above the canvas destroyed",
         [](SceneObject&, Tree& t) { t.holder->GetComponent<RectTransform>()->Destroy(); },
         [](Tree& t) {
             t.holder->AddComponent<RectTransform>();
             t.canvas->GetComponent<Canvas>()->SetMode(CanvasMode::World);
         }},
        {"canvas above the canvas",
         [](SceneObject&, Tree& t) {
             // The holder becomes a canvas itself, which turns the inner one from a root into a
             // nested canvas.
             t.holder->AddComponent<RectTransform>().SetSizeDelta({500, 700});
             t.holder->AddComponent<Canvas>().SetMode(CanvasMode::World);
         }},
        {"canvas moved under a rectangle",
         [](SceneObject& s, Tree& t) {
             s.AddComponent<RectTransform>().SetSizeDelta({300, 300});
             t.canvas->SetParent(&s, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen case leaves another shape behind, so each case sets it back before building.
        Ui().SetScreen(ScreenMetrics::ForWindow(1080, 1920));
        // Same name and same building order, because ExpectSame compares names and pairs by
        // position.
        Tree settled = Build("Holder"), full = Build("Holder");
        if (c.prepare) {
            c.prepare(settled);
            c.prepare(full);
        }
        SceneObject& scratchA = Rt().CreateObject("ScratchA");
        SceneObject& scratchB = Rt().CreateObject("ScratchB");
        // Four frames are enough for the grid's delayed measure to come to rest.
        for (int frame = 0; frame < 4; ++frame) {
            Unsettle(full);
            Step();
        }
        // Equal before the change, so a later difference comes from the change itself.
        ExpectSame(settled, full);
        // Each tree has its own scratch object, since a case may move a child under it or give it
        // a rectangle.
        c.change(scratchA, settled);
        c.change(scratchB, full);
        // Compared after each frame and not just at the end: the settled tree may not lag by a
        // frame and catch up later.
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            Unsettle(full);
            Step();
            ExpectSame(settled, full);
        }
        // The scratch objects go too, with whatever a case has moved under them, and the Step
        // clears them away before the next case.
        for (SceneObject* o : {settled.holder, full.holder, &scratchA, &scratchB}) o->Destroy();
        Step();
    }
}

TEST_F(SettledLayoutTest, ARootResolvedAgainAsAFreeRootIsPlaced) {
    SceneObject& above = MakeRect(Rt().CreateObject("Holder"), "Above", {0, 0}, {400, 400});
    SceneObject& root = MakeRect(above, "Root", {0, 0}, {100, 50});
    SceneObject& fill = MakeRect(root, "Fill", {0, 0}, {0, 0});
    fill.GetComponent<RectTransform>()->Stretch();
    auto& rect = *root.GetComponent<RectTransform>();
    // The rectangle above would place it, but only when it is read: its own rectangle stays as it was.
    rect.ResolveTree(true);
    // The second call meets a tree already resolved this way and must leave the same result.
    rect.ResolveTree(true);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->CachedRect().Size(), Vec2(0, 0));
    // No component has changed since, but the tree is now resolved as a free root. That difference
    // alone has to count as a change, or Fill would stay at 0 x 0.
    rect.ResolveTree(false);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->CachedRect().Size(), Vec2(100, 50));
}

TEST_F(SettledLayoutTest, ASettledCanvasIsNotLaidOutAgain) {
    // Like the bar over an enemy: a world canvas that follows its holder and turns to the camera.
    SceneObject& holder = Rt().CreateObject("Enemy");
    SceneObject& canvas = Rt().CreateObject("Info", &holder);
    canvas.AddComponent<RectTransform>().SetSizeDelta({140, 60});
    canvas.AddComponent<Canvas>().SetMode(CanvasMode::World);
    SceneObject& bar = MakeRect(canvas, "Bar", {0, 0}, {110, 20});
    auto& row = bar.AddComponent<CountingRow>();
    SceneObject& icon = MakeRect(bar, "Icon", {0, 0}, {20, 20});
    Step(2);
    const int settled = row.arranged;
    // Moving the holder and turning the canvas or the bar changes no rectangle's size or place in
    // its parent, so the row must not be arranged again in these five frames.
    for (int frame = 0; frame < 5; ++frame) {
        holder.SetPosition({float(frame), 0, 2});
        canvas.SetLocalEulerAngles({0, 10.f * frame, 0});
        bar.SetLocalEulerAngles({0, 0, 5.f * frame});
        Step();
    }
    EXPECT_EQ(row.arranged, settled);
    // Reading a rectangle resolves its path at once, but leaves nothing to do for the frame.
    bar.GetComponent<RectTransform>()->Rect();
    // Taken anew because the read above may arrange the row itself; the frame after it must add
    // nothing.
    const int read = row.arranged;
    Step();
    EXPECT_EQ(row.arranged, read);
    // The count must still rise for a real change, here a child leaving the row.
    icon.SetActive(false);
    Step();
    EXPECT_GT(row.arranged, read);
}

}  // namespace
}  // namespace hf::test
