/*
 * Tests the life of scene objects and components: the order of their hooks, delayed destruction,
 * the hierarchy with its world poses and stamps, component and module lookup, time and application
 * events. Probe components write each hook call to a journal shared by the whole file, and tests
 * compare it with exact lists. Destroy only marks an object; the next step runs the hooks of
 * everything marked and then frees it, which is why many tests destroy first, step, and check
 * afterwards. The last part has hooks that change the hierarchy while it is being worked on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

// Outlives every fixture, so SetUp empties it; otherwise lines from one test would appear in the
// next one's comparison.
std::vector<std::string> journal;

// Writes its id and the hook's name for each hook it overrides, such as "a.created". Since it
// overrides OnFrame, it also takes a place in the frame lists.
struct Probe : Component {
    explicit Probe(std::string name = "p") : id(std::move(name)) {}
    std::string id;
    void OnCreated() override { journal.push_back(id + ".created"); }
    void OnEnabled() override { journal.push_back(id + ".enabled"); }
    void OnStarted() override { journal.push_back(id + ".started"); }
    void OnFrame() override { journal.push_back(id + ".frame"); }
    void OnDisabled() override { journal.push_back(id + ".disabled"); }
    void OnDestroyed() override { journal.push_back(id + ".destroyed"); }
};

// Overrides no hook, which makes it a component that takes up no place in the frame lists.
struct Quiet : Component {};

class SceneTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        journal.clear();
    }
    // Gives the object and its probe the same name, so a journal line also tells which object it
    // came from.
    Probe& MakeProbe(std::string id, SceneObject* parent = nullptr) {
        auto& obj = Rt().CreateObject(id, parent);
        return obj.AddComponent<Probe>(id);
    }
};

TEST_F(SceneTest, OnlyOverridersJoinTheFrameLists) {
    auto& obj = Rt().CreateObject("a");
    obj.AddComponent<Quiet>();
    EXPECT_EQ(Rt().HookListSize(), 0u);
    obj.AddComponent<Probe>();
    // Probe overrides six hooks but adds one entry.
    EXPECT_EQ(Rt().HookListSize(), 1u);
}

TEST_F(SceneTest, StartRunsBeforeTheFirstFrameAndDestroyWaitsForTheEnd) {
    Probe& p = MakeProbe("a");
    Step();
    Ref<SceneObject> ref(&p.Object());
    p.Object().Destroy();
    EXPECT_TRUE(ref);  // still followable until the end of the frame
    EXPECT_TRUE(ref->IsDestroyed());
    Step();
    EXPECT_FALSE(ref);
    // There is one frame line for two steps: the object marked before the second step no longer
    // gets OnFrame, only the two closing hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.created", "a.enabled", "a.started", "a.frame",
                                                 "a.disabled", "a.destroyed"}));
}

TEST_F(SceneTest, DeactivatingAParentReachesItsChildrenAndStopsTheirCallbacks) {
    Probe& parent = MakeProbe("parent");
    MakeProbe("child", &parent.Object());
    Step();
    journal.clear();
    parent.Object().SetActive(false);
    Step();
    // The parent's hook comes before the child's, and the step adds no frame lines while both are
    // off.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.disabled", "child.disabled"}));
    journal.clear();
    parent.Object().SetActive(true);
    Step();
    // No started lines here: OnStarted already ran in the first step and does not run again when
    // an object is switched back on.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent.enabled", "child.enabled", "parent.frame", "child.frame"}));
}

TEST_F(SceneTest, DestroyingOneComponentKeepsTheObject) {
    Probe& p = MakeProbe("a");
    SceneObject& obj = p.Object();
    obj.AddComponent<Quiet>();
    Step();
    p.Destroy();
    // Lookup skips a component as soon as it is marked, although its memory and its OnDestroyed
    // wait for the step.
    EXPECT_EQ(obj.GetComponent<Probe>(), nullptr);
    Step();
    EXPECT_EQ(obj.Components().size(), 1u);
    EXPECT_EQ(journal.back(), "a.destroyed");
}

TEST_F(SceneTest, AllDestroyHooksOfABatchRunBeforeMemoryIsFreed) {
    struct Watcher : Component {
        Ref<SceneObject> other;
        bool sawOther = false;
        // b is destroyed before a, so b's own hooks have run by now. The name can only be read if
        // freeing waits until the hooks of the whole batch are done.
        void OnDestroyed() override { sawOther = other.IsAlive() && other->Name() == "b"; }
    };
    auto& a = Rt().CreateObject("a");
    auto& b = Rt().CreateObject("b");
    auto& w = a.AddComponent<Watcher>();
    w.other = &b;
    b.Destroy();
    a.Destroy();
    bool saw = false;
    // Carries the result out to a local, because the watcher itself is freed in the step. It is
    // destroyed last, so its hook runs after the watcher's and reads a component whose memory must
    // still be there.
    struct Spy : Component {
        bool* out;
        Watcher* w;
        void OnDestroyed() override { *out = w->sawOther; }
    };
    auto& spy = Rt().CreateObject("spy").AddComponent<Spy>();
    spy.out = &saw;
    spy.w = &w;
    spy.Object().Destroy();
    Step();
    EXPECT_TRUE(saw);
}

// Picks the ids out of the journal's started lines. The suffix ".started" has 8 characters, so
// "a.started" gives "a".
std::vector<std::string> Started() {
    std::vector<std::string> out;
    for (auto& line : journal)
        if (line.ends_with(".started")) out.push_back(line.substr(0, line.size() - 8));
    return out;
}

TEST_F(SceneTest, StartsComeOnceInTheOrderComponentsLastCameAlive) {
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    MakeProbe("c");
    b.SetEnabled(false);
    b.SetEnabled(true);  // leaves its place and joins again at the end
    // Still off when the step comes, so d is missing from the list of starts.
    MakeProbe("d").SetEnabled(false);
    Step();
    EXPECT_EQ(Started(), (std::vector<std::string>{"a", "c", "b"}));
    // A started component holds no place in the queue: destroying it takes no start from another.
    journal.clear();
    // e waits for its start while a, which has already had its own, is destroyed. If a's removal
    // took an entry from the queue, e would be the one to lose its start.
    MakeProbe("e");
    a.Object().Destroy();
    Step();
    EXPECT_EQ(Started(), (std::vector<std::string>{"e"}));
}

/// Notes in `freed` when its memory goes.
struct Tombstone : Component {
    static inline std::vector<std::string> freed;
    // When set, OnDestroyed moves the object below this one, which changes the hierarchy in the
    // middle of a batch.
    SceneObject* moveUnder = nullptr;
    // Reads the object's name, so an object must outlive the destructors of its components.
    ~Tombstone() override { freed.push_back(Object().Name()); }
    void OnDestroyed() override {
        if (moveUnder) Object().SetParent(moveUnder, true);
    }
};

std::vector<std::string> Names(const std::vector<std::unique_ptr<SceneObject>>& list) {
    std::vector<std::string> out;
    for (auto& o : list) out.push_back(o->Name());
    return out;
}

TEST_F(SceneTest, ABatchFreesInItsOrderAndKeepsTheOrderOfTheSiblingsThatStay) {
    Tombstone::freed.clear();
    auto& root = Rt().CreateObject("root");
    std::vector<SceneObject*> kids, roots;
    for (int i = 0; i < 8; ++i) kids.push_back(&Rt().CreateObject("c" + std::to_string(i), &root));
    for (int i = 0; i < 4; ++i) roots.push_back(&Rt().CreateObject("r" + std::to_string(i)));
    for (SceneObject* o : kids) o->AddComponent<Tombstone>();
    for (SceneObject* o : roots) o->AddComponent<Tombstone>();
    // Mixes children of root with roots of the scene, and neither group is in sibling order. The
    // freed list must follow these calls and not the places in either list.
    for (SceneObject* o : {kids[5], kids[1], roots[2], kids[6], kids[0]}) o->Destroy();
    Step();
    EXPECT_EQ(Tombstone::freed, (std::vector<std::string>{"c5", "c1", "r2", "c6", "c0"}));
    EXPECT_EQ(Names(root.Children()), (std::vector<std::string>{"c2", "c3", "c4", "c7"}));
    EXPECT_EQ(Names(Rt().Scenes().Active().Roots()), (std::vector<std::string>{"root", "r0", "r1", "r3"}));
    // c0, c1, c5 and c6 stood before c7 and are gone, so its index drops from 7 to 3.
    EXPECT_EQ(kids[7]->SiblingIndex(), 3);
    // What stays can be destroyed later like any other.
    kids[3]->Destroy();
    roots[0]->Destroy();
    Step();
    EXPECT_EQ(Names(root.Children()), (std::vector<std::string>{"c2", "c4", "c7"}));
    EXPECT_EQ(Names(Rt().Scenes().Active().Roots()), (std::vector<std::string>{"root", "r1", "r3"}));
    // Many from one long list, as a crowd's bullets go.
    Tombstone::freed.clear();
    auto& crowd = Rt().CreateObject("crowd");
    std::vector<SceneObject*> many;
    for (int i = 0; i < 90; ++i) {
        many.push_back(&Rt().CreateObject("m" + std::to_string(i), &crowd));
        many.back()->AddComponent<Tombstone>();
    }
    std::vector<std::string> freed, stay;
    // Destroys from the back, so the freed order is the reverse of the sibling order: m89 stays,
    // then m88 and m87 go, m86 stays, and so on. Sixty go and thirty stay.
    for (int i = 89; i >= 0; --i)
        if (i % 3 != 2) {
            many[static_cast<size_t>(i)]->Destroy();
            freed.push_back("m" + std::to_string(i));
        }
    // The survivors are m2, m5 and so on up to m89, listed in their original order.
    for (int i = 0; i < 90; i += 3) stay.push_back("m" + std::to_string(i + 2));
    Step();
    EXPECT_EQ(Tombstone::freed, freed);
    EXPECT_EQ(Names(crowd.Children()), stay);
}

// Both objects are marked as roots, and then a hook puts one below the other before anything is
// freed. Each must be freed once, together with whatever is below it at that time.
TEST_F(SceneTest, ARootThatAHookMovesBelowAnotherGoesAsItWouldAlone) {
    struct Case {
        const char* name;
        bool firstTakesSecond;
        std::vector<std::string> freed;
    };
    // Children are freed before the object above them. In the first row b has moved below a, so
    // freeing a gives a-kid, then b-kid and b, then a, and nothing is left to free when b's turn
    // comes. In the second row a has moved below b but still goes first, taking only its own child
    // along.
    const Case cases[] = {
        // The first goes first, with everything below it by then.
        {"the first takes the second in", true, {"a-kid", "b-kid", "b", "a"}},
        // The first leaves the second's children before the second goes.
        {"the second takes the first in", false, {"a-kid", "a", "b-kid", "b"}},
    };
    for (const Case& c : cases) {
        Tombstone::freed.clear();
        auto& a = Rt().CreateObject("a");
        auto& b = Rt().CreateObject("b");
        Rt().CreateObject("a-kid", &a).AddComponent<Tombstone>();
        Rt().CreateObject("b-kid", &b).AddComponent<Tombstone>();
        auto& ta = a.AddComponent<Tombstone>();
        auto& tb = b.AddComponent<Tombstone>();
        if (c.firstTakesSecond)
            ta.moveUnder = nullptr, tb.moveUnder = &a;
        else
            ta.moveUnder = &b, tb.moveUnder = nullptr;
        a.Destroy();
        b.Destroy();
        Step();
        EXPECT_EQ(Tombstone::freed, c.freed) << c.name;
        // An object freed as part of the other must not stay behind in the list of roots.
        EXPECT_EQ(Rt().Scenes().Active().FindRoot("a"), nullptr) << c.name;
        EXPECT_EQ(Rt().Scenes().Active().FindRoot("b"), nullptr) << c.name;
    }
}

TEST_F(SceneTest, AHookThatFreesAnotherOfItsBatchLeavesItsSuccessorAlone) {
    // X's hook frees Y at once and makes Z, whose memory may well be Y's: the batch must not take Z
    // for Y.
    struct Freer : Component {
        SceneObject* victim = nullptr;
        // Runs during the batch, while the victim is still waiting for its own turn in it.
        void OnDisabled() override {
            GetRuntime().DestroyImmediate(*victim);
            GetRuntime().CreateObject("z").AddComponent<Probe>("z");
        }
    };
    auto& x = Rt().CreateObject("x");
    Probe& y = MakeProbe("y");
    x.AddComponent<Freer>().victim = &y.Object();
    Step();
    journal.clear();
    // x has to be marked before y, so that its hook runs while y is still pending.
    x.Destroy();
    y.Object().Destroy();
    Step();
    // y's closing hooks appear once, although it was both freed by the hook and listed in the
    // batch. z gets no closing hooks at all, even if it sits at y's old address.
    EXPECT_EQ(journal, (std::vector<std::string>{"y.disabled", "y.destroyed", "z.created", "z.enabled"}));
    SceneObject* z = Rt().Scenes().Active().FindRoot("z");
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(z->IsDestroyed());
    EXPECT_TRUE(z->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(SceneTest, SiblingOrderAndReparenting) {
    auto& root = Rt().CreateObject("root");
    auto& a = Rt().CreateObject("a", &root);
    auto& b = Rt().CreateObject("b", &root);
    Rt().CreateObject("c", &root);
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0).Name(), "b");
    // Moving b to the front gives b, a, c, so a goes from index 0 to 1.
    EXPECT_EQ(a.SiblingIndex(), 1);
    root.SetLocalPosition({10, 0, 0});
    root.SetLocalEulerAngles({0, 90, 0});
    a.SetLocalPosition({0, 0, 1});
    Vec3 world = a.Position();
    // A quarter turn about y takes a's local +z to the root's +x, so its offset of 1 adds to the
    // root's 10.
    EXPECT_NEAR(world.x, 11, 1e-4);
    // With true, the world position is kept and the local one is recomputed; with false, as a
    // later test uses it, the local values stay and the world position changes.
    a.SetParent(nullptr, true);
    EXPECT_NEAR(glm::distance(a.Position(), world), 0, 1e-4);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.Find("c")->Name(), "c");
    // A path may climb with "..": it goes down to b, back up to root and down to c.
    EXPECT_EQ(root.Find("b/../c"), root.Find("c"));
}

TEST_F(SceneTest, WorldPosesAndStampsFollowEveryWriteAboveThem) {
    auto& top = Rt().CreateObject("top");
    auto& mid = Rt().CreateObject("mid", &top);
    auto& leaf = Rt().CreateObject("leaf", &mid);
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(glm::distance(leaf.Position(), Vec3(0, 0, 1)), 0, 1e-5);
    uint64_t seen = leaf.TransformStamp();
    // Two writes above a leaf that nobody read in between: both must reach it.
    top.SetLocalPosition({5, 0, 0});
    uint64_t afterFirst = leaf.TransformStamp();
    EXPECT_GT(afterFirst, seen);
    top.SetLocalPosition({7, 0, 0});
    EXPECT_GT(leaf.TransformStamp(), afterFirst);
    mid.SetLocalEulerAngles({0, 90, 0});
    // top stands at x = 7, and mid's quarter turn takes the leaf's local (0, 0, 1) to (1, 0, 0),
    // which makes 8.
    EXPECT_NEAR(glm::distance(leaf.Position(), Vec3(8, 0, 0)), 0, 1e-4);
    // Reading settles it; an untouched tree keeps its stamp.
    seen = leaf.TransformStamp();
    EXPECT_EQ(leaf.TransformStamp(), seen);
    // Moving the subtree under another parent, keeping local values, moves the leaf.
    auto& other = Rt().CreateObject("other");
    other.SetLocalPosition({0, 3, 0});
    (void)leaf.Position();
    mid.SetParent(&other, false);
    EXPECT_GT(leaf.TransformStamp(), seen);
    // mid keeps its turn but now hangs below other at y = 3, so the leaf's offset of 1 along x
    // ends at (1, 3, 0).
    EXPECT_NEAR(glm::distance(leaf.Position(), Vec3(1, 3, 0)), 0, 1e-4);
    // A sibling's write leaves the leaf alone.
    seen = leaf.TransformStamp();
    // mid now hangs below other, so top is no longer above the leaf and a write to it must not
    // touch the leaf's stamp.
    top.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(leaf.TransformStamp(), seen);
}

TEST_F(SceneTest, AWriteReachesEveryBranchWhicheverWereReadBefore) {
    // top -> a -> a1 -> a2, top -> b; each row reads some nodes, moves one, and checks every world position.
    struct Row {
        std::vector<const char*> read;
        const char* moved;
    };
    std::vector<Row> rows = {
        {{}, "top"},    {{"a2"}, "top"}, {{"b"}, "a"},       {{"a1", "b"}, "top"},
        {{"a2"}, "a1"}, {{"a"}, "top"},  {{"a2", "b"}, "a"}, {{"a2"}, "top"},
    };
    auto& top = Rt().CreateObject("top");
    auto& a = Rt().CreateObject("a", &top);
    auto& a1 = Rt().CreateObject("a1", &a);
    auto& a2 = Rt().CreateObject("a2", &a1);
    auto& b = Rt().CreateObject("b", &top);
    std::vector<SceneObject*> all = {&top, &a, &a1, &a2, &b};
    auto named = [&](std::string_view name) -> SceneObject& {
        // The search result is followed without a check, so the rows may use only the five names
        // in the list.
        return **std::find_if(all.begin(), all.end(), [&](SceneObject* o) { return o->Name() == name; });
    };
    for (auto* o : all) o->SetLocalPosition({1, 0, 0});
    // Works out the world position without the engine's own, by adding up local positions to the
    // root. That holds only because no node in this tree is turned or scaled.
    auto expected = [&](const SceneObject& o) {
        Vec3 p(0);
        for (const SceneObject* n = &o; n; n = n->Parent()) p += n->LocalPosition();
        return p;
    };
    float step = 1;
    for (auto& row : rows) {
        SCOPED_TRACE(row.moved);
        for (const char* name : row.read) (void)named(name).Position();
        SceneObject& moved = named(row.moved);
        // The distance grows with each row, 1, then 2, then 3, so a position left over from an
        // earlier row does not pass for the new one.
        moved.SetLocalPosition(moved.LocalPosition() + Vec3(0, step++, 0));
        for (auto* o : all) EXPECT_NEAR(glm::distance(o->Position(), expected(*o)), 0, 1e-5) << o->Name();
    }
}

TEST_F(SceneTest, HierarchyStampGrowsOnReparentingAndOnComponentsAbove) {
    auto& top = Rt().CreateObject("top");
    auto& leaf = Rt().CreateObject("leaf", &top);
    auto& elsewhere = Rt().CreateObject("elsewhere");
    uint64_t seen = leaf.HierarchyStamp();
    top.SetLocalPosition({1, 0, 0});
    // Moving an object changes poses but not the hierarchy, so this stamp stays while a component
    // added above the leaf raises it.
    EXPECT_EQ(leaf.HierarchyStamp(), seen);
    Quiet& added = top.AddComponent<Quiet>();
    EXPECT_GT(leaf.HierarchyStamp(), seen);
    seen = leaf.HierarchyStamp();
    added.Destroy();
    // The stamp rises at the Destroy call itself, since no step has run to free the component.
    EXPECT_GT(leaf.HierarchyStamp(), seen);
    seen = leaf.HierarchyStamp();
    top.SetParent(&elsewhere);
    EXPECT_GT(leaf.HierarchyStamp(), seen);
}

// Not a component itself, so a lookup by this type has to find it through the other base of Loud.
struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Say() const = 0;
};
struct Loud : Component, Speaker {
    std::string Say() const override { return "loud"; }
};
// Counts as a Loud as well, so an object with one of each answers a query for Loud with two
// components.
struct Louder : Loud {
    std::string Say() const override { return "louder"; }
};

TEST_F(SceneTest, ComponentsAreFoundByEveryClassTheyAre) {
    // The same questions asked of objects whose components differ in kind and order, so that an answer
    // remembered for one type of component is never given for another.
    struct Case {
        std::vector<int> kinds;  // 0 quiet, 1 loud, 2 louder
        const char* speaker;     // the first speaker, or empty
        size_t louds;
    };
    const std::vector<Case> cases = {
        {{0}, "", 0}, {{0, 1}, "loud", 1}, {{2, 1}, "louder", 2}, {{0, 2}, "louder", 1}, {{1, 2}, "loud", 2}};
    // The second round asks everything again once every kind has been seen, so it also tests
    // answers remembered from the first.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            auto& o = Rt().CreateObject("o");
            for (int kind : c.kinds) {
                if (kind == 0) o.AddComponent<Quiet>();
                if (kind == 1) o.AddComponent<Loud>();
                if (kind == 2) o.AddComponent<Louder>();
            }
            // Order decides which one is found: for kinds {2, 1} the Louder comes first and says
            // "louder", for {1, 2} the Loud does.
            Speaker* speaker = o.GetComponent<Speaker>();
            EXPECT_EQ(speaker ? speaker->Say() : "", c.speaker);
            EXPECT_EQ(o.GetComponents<Loud>().size(), c.louds);
            EXPECT_EQ(o.GetComponent<Louder>() != nullptr, std::count(c.kinds.begin(), c.kinds.end(), 2) > 0);
            EXPECT_EQ(o.GetComponent<Component>(), o.Components().front().get());
        }
}

TEST_F(SceneTest, ModulesAreFoundByTheirTypeInTheirOwnRuntimeOnly) {
    struct First : RuntimeModule {};
    struct Second : RuntimeModule {};
    EXPECT_EQ(Rt().FindModule<First>(), nullptr);
    auto& first = Rt().AddModule(std::make_unique<First>(), 10);
    EXPECT_EQ(Rt().FindModule<First>(), &first);
    EXPECT_EQ(Rt().FindModule<const First>(), &first);
    EXPECT_EQ(Rt().FindModule<Second>(), nullptr);
    // A new runtime starts without the modules of the last one.
    Restart();
    EXPECT_EQ(Rt().FindModule<First>(), nullptr);
    // Adds a different type to the new runtime, so that the check for First below also fails if a
    // lookup confuses one module type with another.
    auto& second = Rt().AddModule(std::make_unique<Second>(), 10);
    EXPECT_EQ(Rt().FindModule<Second>(), &second);
    EXPECT_EQ(Rt().FindModule<First>(), nullptr);
}

TEST_F(SceneTest, ScaledTimeIsCappedAndScaled) {
    Step(1, 1.0);
    // One frame of a whole second moves scaled time by a third of a second only, while unscaled
    // time takes all of it.
    EXPECT_NEAR(Rt().GetTime().time, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(Rt().GetTime().unscaledTime, 1.0, 1e-9);
    Rt().SetTimeScale(0);
    Step(10, 0.1);
    EXPECT_NEAR(Rt().GetTime().time, 1.0 / 3.0, 1e-9);
    // Ten frames of 0.1 add one second to the first, although scaled time stood still throughout.
    EXPECT_NEAR(Rt().GetTime().unscaledTime, 2.0, 1e-9);
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void OnPhysicsStep() override {
            ++steps;
            // Inside a physics step the delta is the fixed step, not the length of the frame.
            EXPECT_FLOAT_EQ(GetTime().deltaTime, 0.02f);
        }
    };
    auto& c = Rt().CreateObject("c").AddComponent<Counter>();
    Step(60, 1.0 / 60.0);  // one second: 50 steps
    // 1 / 0.02 gives 50. A frame of 1/60 is shorter than a step, so some frames run none, and a
    // remainder at the end may shift the count by one.
    EXPECT_NEAR(c.steps, 50, 1);
    Rt().SetTimeScale(0);
    int before = c.steps;
    Step(30);
    EXPECT_EQ(c.steps, before);
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    auto& parent = Rt().CreateObject("Parent");
    Rt().CreateObject("Bad", &parent).AddComponent<Thrower>();
    Probe& p = MakeProbe("after");
    // The message joins the object's path from its root with the text of the exception.
    ExpectError("Parent/Bad: boom");
    Step();
    // The throwing object was made first, so this line shows that the hooks behind it in the same
    // frame still ran.
    EXPECT_EQ(journal.back(), "after.frame");
    (void)p;
}

TEST_F(SceneTest, PauseAndQuitReachActiveObjects) {
    struct App : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& a = Rt().CreateObject("a").AddComponent<App>();
    auto& off = Rt().CreateObject("off").AddComponent<App>();
    off.Object().SetActive(false);
    Step();
    Rt().SetPaused(true);
    Rt().SetPaused(false);
    Rt().Quit();
    Rt().Quit();
    // The second Quit adds nothing, so the hook runs once however often quitting is asked for.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(off.seen.empty());
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

// Changes other objects from inside its own hooks: it moves itself when enabled, toggles the other
// when disabled, and destroys the other and makes a new object when destroyed. A null pointer
// turns that part off.
struct Meddler : Component {
    SceneObject* other = nullptr;
    SceneObject* newParent = nullptr;
    void OnEnabled() override {
        if (newParent) Object().SetParent(newParent, true);
    }
    void OnDisabled() override {
        if (other) other->SetActive(!other->ActiveSelf());
    }
    void OnDestroyed() override {
        if (other) {
            other->Destroy();
            GetRuntime().CreateObject("born-in-destroy");
        }
    }
};

class HookSafety : public test::RuntimeTest {};

TEST_F(HookSafety, HooksMaySwitchReparentAndDestroyOthers) {
    auto& holder = Rt().CreateObject("holder");
    auto& a = Rt().CreateObject("a");
    auto& b = Rt().CreateObject("b");
    auto& m = a.AddComponent<Meddler>();
    m.other = &b;
    // Set only after AddComponent; until then OnEnabled finds null and leaves a where it is.
    m.newParent = &holder;
    a.SetActive(false);  // toggles b off
    EXPECT_FALSE(b.ActiveSelf());
    a.SetActive(true);  // moves a under holder while enabling
    EXPECT_EQ(a.Parent(), &holder);
    Ref<SceneObject> bRef(&b);
    // b is off at this point. In the step, a's OnDisabled switches it on again and a's OnDestroyed
    // then destroys it, so b is marked while the batch is already under way.
    holder.Destroy();  // a goes with it and destroys b from its hook
    Step();
    // A single step was enough, so an object marked from a destroy hook goes in the same step and
    // does not wait for the next.
    EXPECT_FALSE(bRef);
    // The object made in the hook belongs to no batch and stays as a root of the active scene.
    EXPECT_NE(Rt().Scenes().Active().FindRoot("born-in-destroy"), nullptr);
    EXPECT_EQ(Rt().HookListSize(), 0u);
}

}  // namespace
}  // namespace hf
