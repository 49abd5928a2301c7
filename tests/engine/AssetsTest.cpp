/*
 * Exercises the asset store from JSON on disk to live objects: files are written to a data folder,
 * loaded as templates, data assets or scenes, and copied with Instantiate. The small structs and
 * components give the loader fields to fill, and the fixture registers them with a fresh store for
 * each test. The later tests cover injected methods, where a shared list records the order of the
 * hooks, and a store that outlives its runtime.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

HF_ENUM(Rarity, int, Common = 0, Rare = 1, Epic = 2)

struct Stats {
    int health = 10;
    float speed = 1.5f;
    void Describe(Fields& f) {
        f.Required("health", health);
        // Optional leaves the initialiser in place when the key is absent, so a tier of {"health":
        // 1} has speed 1.5. A missing required key is a load error.
        f.Optional("speed", speed);
    }
};

struct Blade : Component {
    int damage = 0;
    // Records which actions ran, in order and with their argument, so a test can tell on which
    // copy of the blade a binding landed.
    std::vector<std::string> log;
    void Describe(Fields& f) override {
        f.Required("damage", damage);
        f.Action("Swing", this, &Blade::Swing);
        f.Action("Hit", this, &Blade::Hit);
    }
    void Swing() { log.push_back("swing"); }
    void Hit(int n) { log.push_back("hit" + std::to_string(n)); }
};

// Gathers many kinds of field in one component: references, nested data, an enum, a colour, lists,
// action bindings and a template. They are all optional, so a broken-content case can name just
// the field it is about.
struct Holder : Component {
    Ref<Blade> blade;
    Ref<SceneObject> tip;
    Stats stats;
    Rarity rarity = Rarity::Common;
    Color tint;
    Vec3 offset{0};
    std::vector<Ref<SceneObject>> marks;
    std::vector<ActionBinding> onUse;
    TemplateRef<Blade> spare;
    void Describe(Fields& f) override {
        f.Optional("blade", blade);
        f.Optional("tip", tip);
        f.Optional("stats", stats);
        f.Optional("rarity", rarity);
        f.Optional("tint", tint);
        f.Optional("offset", offset);
        f.Optional("marks", marks);
        f.Optional("onUse", onUse);
        f.Optional("spare", spare);
    }
};

struct Balance {
    int coins = 0;
    std::vector<Stats> tiers;
    void Describe(Fields& f) {
        f.Required("coins", coins);
        f.Optional("tiers", tiers);
    }
};

class AssetsTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        // The base goes first because the runtime and the data folder used below come from it.
        RuntimeTest::SetUp();
        _root = DataFolder() / "assets";
        _store = std::make_unique<AssetStore>(Rt(), _root);
        _store->Components().Register<Blade>();
        _store->Components().Register<Holder>();
        _store->RegisterData<Balance>("Balance");
    }
    void TearDown() override {
        // The store was built on the base's runtime, so it is released before the base tears down.
        _store.reset();
        RuntimeTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = _root / path;
        // An ofstream doesn't create missing folders, and the tests write to nested paths such as
        // StaticData/Sub/C.json. The temporary stream closes at the end of its statement, so the
        // text is on disk before a load.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path _root;
    std::unique_ptr<AssetStore> _store;
};

TEST_F(AssetsTest, ATemplateLoadsWithNestingOverridesAndReferences) {
    Write("Props/Blade.json", R"({ // comments are allowed
        "name": "Blade", "components": [{ "type": "Blade", "damage": 3 }],
        "children": [{ "name": "Tip", "position": [0, 0, 1] }] })");
    // Reference paths start at the object that carries the component: "." is Knight itself and
    // "Sword/Tip" reaches into the nested Blade template. A leading slash starts at the root, so
    // "/Sword" finds the same child here. The "set" block changes the nested copy's damage from 3
    // to 9 and leaves Props/Blade alone.
    Write("Props/Knight.json", R"({
        "name": "Knight", "layer": 6, "tag": "Enemy",
        "components": [{ "type": "Holder", "blade": "Sword", "tip": "Sword/Tip", "rarity": "Epic",
                         "tint": "#FF8000", "offset": [1, 2, 3], "stats": { "health": 40 },
                         "marks": [".", "/Sword"], "onUse": ["Sword:Blade.Swing", {"call": "Sword:Blade.Hit", "arg": 7}],
                         "spare": "Props/Blade" }],
        "children": [{ "name": "Sword", "template": "Props/Blade", "position": [1, 0, 0],
                       "set": { ":Blade": { "damage": 9 } } }] })");
    const SceneObject& tmpl = _store->LoadTemplate("Props/Knight");
    // The loaded template is a dormant object that serves as the source for copies; the checks
    // below are made on the copy.
    EXPECT_TRUE(tmpl.IsDormant());
    SceneObject& knight = Instantiate(tmpl);
    auto* holder = knight.GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(knight.Layer(), 6);
    EXPECT_EQ(knight.Tag(), "Enemy");
    EXPECT_EQ(holder->blade->damage, 9);  // the override, on the copy
    EXPECT_EQ(&holder->blade->Object(), knight.Find("Sword"));
    EXPECT_EQ(holder->tip.Get(), knight.Find("Sword/Tip"));
    EXPECT_EQ(holder->rarity, Rarity::Epic);
    // The green byte of #FF8000 is hexadecimal 80, which is 128 of 255, or about 0.502.
    EXPECT_NEAR(holder->tint.g, 128.f / 255.f, 1e-6);
    EXPECT_EQ(holder->stats.health, 40);
    EXPECT_FLOAT_EQ(holder->stats.speed, 1.5f);  // keeps its code default
    ASSERT_EQ(holder->marks.size(), 2u);
    EXPECT_EQ(holder->marks[1].Get(), knight.Find("Sword"));
    // Both forms of binding are invoked through the copy: the plain string calls Swing without an
    // argument, and the object form passes 7 to Hit. The log read next belongs to the copy's
    // blade, so the bindings must have moved to the copy along with the references.
    for (auto& action : holder->onUse) EXPECT_TRUE(action.Invoke());
    EXPECT_EQ(holder->blade->log, (std::vector<std::string>{"swing", "hit7"}));
    // spare refers to the Props/Blade template and not to the nested Sword, so it shows the file's
    // 3 and not the overridden 9.
    EXPECT_EQ(holder->spare.Get()->damage, 3);
    EXPECT_TRUE(holder->spare.Object().IsDormant());
}

TEST_F(AssetsTest, ACopyOfALiveObjectPointsAtItsOwnParts) {
    auto& original = Rt().CreateObject("Original");
    // Sword is a child of Original, while Outside is a root of its own. That difference decides
    // which references are redirected in the copy and which keep their target.
    auto& sword = Rt().CreateObject("Sword", &original);
    auto& outside = Rt().CreateObject("Outside");
    auto& blade = sword.AddComponent<Blade>();
    blade.damage = 5;
    auto& holder = original.AddComponent<Holder>();
    holder.blade = &blade;
    holder.tip = &outside;
    holder.marks = {Ref<SceneObject>(&sword), Ref<SceneObject>(&outside)};
    SceneObject& copy = Instantiate(original, {.position = Vec3(5, 0, 0)});
    auto* h = copy.GetComponent<Holder>();
    // A reference into the copied tree has to lead to the copy's own part; otherwise the copy
    // would act on the original's sword.
    EXPECT_NE(h->blade.Get(), &blade);
    EXPECT_EQ(h->blade.Get(), copy.Find("Sword")->GetComponent<Blade>());
    EXPECT_EQ(h->blade->damage, 5);
    EXPECT_EQ(h->tip.Get(), &outside);  // outside the copied tree: unchanged
    EXPECT_EQ(h->marks[0].Get(), copy.Find("Sword"));
    EXPECT_EQ(h->marks[1].Get(), &outside);
    EXPECT_FLOAT_EQ(copy.Position().x, 5);
    // The component form returns the copy's matching component.
    Blade& b = Instantiate(blade);
    EXPECT_NE(&b, &blade);
    EXPECT_EQ(b.damage, 5);
}

TEST_F(AssetsTest, BrokenContentNamesTheFileAndTheKey) {
    // `key` is the place inside the JSON that the message must name and `says` is a piece of its
    // wording. Both are matched as substrings, so the rest of the message is free to change.
    struct Case {
        const char* text;
        const char* key;
        const char* says;
    } cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "components[0].type", "unknown component type"},
        {R"({"components": [{"type": "Blade"}]})", "components[0].damage", "missing required field"},
        {R"({"components": [{"type": "Blade", "damage": "x"}]})", "components[0].damage", "whole number"},
        {R"({"components": [{"type": "Blade", "damage": 1, "extra": 2}]})", "components[0].extra",
         "unknown key"},
        {R"({"components": [{"type": "Holder", "blade": "Nowhere"}]})", "components[0].blade",
         "leads nowhere"},
        {R"({"components": [{"type": "Holder", "tip": ".", "blade": "."}]})", "components[0].blade", "lacks"},
        {R"({"components": [{"type": "Holder", "rarity": "Legendary"}]})", "components[0].rarity",
         "no value"},
        {R"({"components": [{"type": "Holder", "onUse": ["Nowhere:Blade.Swing"]}]})",
         "components[0].onUse[0]", "no object"},
        {R"({"components": [{"type": "Holder", "spare": "Props/Missing"}]})", "", "not found"},
        {R"({"colour": 1})", "colour", "unknown key"},
        {R"({"name": "x",)", "", "not valid JSON"},
        {R"({"name": "x", "scale": 0.1e395})", "", "not valid JSON"},  // beyond a double
    };
    int i = 0;
    for (auto& c : cases) {
        // Each case gets a path of its own, so nothing the store holds for one file can answer for
        // the next.
        std::string path = "Broken/Case" + std::to_string(i++);
        Write(path + ".json", c.text);
        try {
            _store->LoadTemplate(path);
            // Reached when the load doesn't throw. The failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << path << " loaded";
        } catch (const AssetError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(path + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.key), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST_F(AssetsTest, DataAssetsLoadOnceAndFoldersInPathOrder) {
    Write("StaticData/B.json",
          R"({"type": "Balance", "coins": 2, "tiers": [{"health": 1}, {"health": 2, "speed": 3}]})");
    Write("StaticData/A.json", R"({"type": "Balance", "coins": 1})");
    Write("StaticData/Sub/C.json", R"({"type": "Balance", "coins": 3})");
    auto b = _store->Load<Balance>("StaticData/B");
    // Compares shared pointers, not contents: a second load has to return the same object.
    EXPECT_EQ(b, _store->Load<Balance>("StaticData/B"));
    ASSERT_EQ(b->tiers.size(), 2u);
    EXPECT_FLOAT_EQ(b->tiers[1].speed, 3);
    auto all = _store->LoadFolder<Balance>("StaticData");
    // Three Balance files lie below StaticData, but Sub/C.json is in a subfolder and isn't
    // counted. A comes before B although B was written and loaded first, so the order follows the
    // path.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->coins, 1);
    EXPECT_EQ(all[1]->coins, 2);
    // Written after the folder load above, which would otherwise meet this file too. It has the
    // coins field that Balance needs, so the type name is what makes the load fail.
    Write("StaticData/Wrong.json", R"({"type": "Other", "coins": 1})");
    EXPECT_THROW(_store->Load<Balance>("StaticData/Wrong"), AssetError);
    EXPECT_THROW(_store->Load<Balance>("StaticData/Missing"), AssetError);
}

TEST_F(AssetsTest, TheWholeCheckReportsEachBrokenFile) {
    Write("Props/Good.json", R"({"components": [{"type": "Blade", "damage": 1}]})");
    Write("Props/Bad.json", R"({"components": [{"type": "Blade"}]})");
    Write("StaticData/Good.json", R"({"type": "Balance", "coins": 1})");
    Write("StaticData/Odd.json", R"({"type": "Unknown"})");
    // A sound scene that uses a sound template, to show that the check follows such a reference
    // without reporting it.
    Write("Scenes/Level.json", R"({"type": "Scene", "objects": [{"template": "Props/Good"}]})");
    Write("Notes/readme.txt", "text");
    auto problems = _store->CheckAll();
    // Six files, three problems: a file of a kind the store doesn't know, a blade without its
    // damage, and a data asset of an unregistered type. The indexes below rely on the problems
    // coming in path order: Notes, Props, StaticData.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("Notes/readme.txt"), std::string::npos);
    EXPECT_NE(problems[1].find("Props/Bad.json"), std::string::npos);
    EXPECT_NE(problems[2].find("unknown asset type"), std::string::npos);
}

TEST_F(AssetsTest, ATemplateThatNestsItselfIsRefused) {
    Write("Loop/A.json", R"({"children": [{"template": "Loop/B"}]})");
    Write("Loop/B.json", R"({"children": [{"template": "Loop/A"}]})");
    // A needs B and B needs A, so the loader has to notice that A is still being loaded and throw;
    // following the references would recurse without end.
    EXPECT_THROW(_store->LoadTemplate("Loop/A"), AssetError);
}

TEST_F(AssetsTest, ScenesKeepReferencesBetweenTheirRoots) {
    Write("Scenes/Arena.json", R"({"type": "Scene", "objects": [
        {"name": "Hud", "components": [{"type": "Holder", "tip": "/World/Spot"}]},
        {"name": "World", "children": [{"name": "Spot"}]}]})");
    Rt().Scenes().SetSource(_store.get());
    // The scene is requested by its bare name and comes from Scenes/Arena.json. The source has to
    // be set first, as the scenes get their content through it.
    Rt().Scenes().LoadNow("Arena");
    Scene& scene = Rt().Scenes().Active();
    ASSERT_EQ(scene.Roots().size(), 2u);
    auto* holder = scene.FindRoot("Hud")->GetComponent<Holder>();
    // Hud is listed before World, so its reference can't be resolved while Hud is being built; all
    // roots have to exist first.
    EXPECT_EQ(holder->tip.Get(), scene.FindRoot("World")->Find("Spot"));
}

// --- injection -------------------------------------------------------------------------------------------

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() = 0;
};
struct Clock : IClock {
    int Now() override { return 42; }
};

// Shared by the User components of the test below, live template included, so it is cleared before
// each step that is checked.
std::vector<std::string> order;

struct BaseUser : Component {
    IClock* clock = nullptr;
    // Registers a method to be called with its dependencies. It is an ordinary member function
    // that runs after the C++ constructor, which is why clock starts as null.
    void Describe(Fields& f) override { f.Constructor(this, &BaseUser::Constructor); }
    void Constructor(IClock& c) {
        clock = &c;
        order.push_back("base");
    }
};
struct User : BaseUser {
    int seen = 0;
    void Describe(Fields& f) override {
        // Registers the base's method ahead of the derived one, which gives the order "base",
        // "derived". Without this call the base's method would not be registered and clock would
        // stay null.
        BaseUser::Describe(f);
        f.Constructor(this, &User::Constructor);
    }
    void Constructor(IClock& c) {
        seen = c.Now();
        order.push_back("derived");
    }
    void OnCreated() override { order.push_back("created"); }
    void OnFrame() override { order.push_back("frame"); }
};

TEST_F(AssetsTest, InjectedMethodsRunBaseFirstThenOnCreated) {
    order.clear();
    Container c;
    c.Bind<IClock>().To<Clock>();
    auto& tmpl = Rt().CreateObject("Tmpl");
    tmpl.AddComponent<User>();
    // Drops whatever creating the template recorded, so the next check sees the copy alone.
    order.clear();
    User& u = Instantiate(*tmpl.GetComponent<User>(), {.resolver = &c});
    EXPECT_EQ(u.seen, 42);
    // OnCreated comes after both injected methods, so a component may use its dependencies there.
    EXPECT_EQ(order, (std::vector<std::string>{"base", "derived", "created"}));
    // Without a resolver it waits and gets no frame hooks.
    order.clear();
    User& waiting = Instantiate(*tmpl.GetComponent<User>());
    EXPECT_FALSE(waiting.IsInjected());
    Step();
    // Three User components exist by now: the template, which is a live object here, the injected
    // copy and the waiting one. Two "frame" entries after one step mean that the waiting copy was
    // skipped.
    EXPECT_EQ(std::count(order.begin(), order.end(), "frame"), 2);  // the template's and the first copy's
}

}  // namespace
}  // namespace hf

namespace hf {
namespace {

TEST(AssetStoreLifetime, AStoreMayOutliveItsRuntime) {
    // Declared first and so destroyed last, which keeps the files in place for as long as the
    // store exists.
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Props");
    std::ofstream(folder.Path() / "Props/A.json") << R"({"children": [{"name": "B"}]})";
    auto runtime = std::make_unique<Runtime>();
    AssetStore store(*runtime, folder.Path());
    store.LoadTemplate("Props/A");
    // The store is destroyed at the end of the test, when its runtime is already gone, so its
    // destructor must not reach for the runtime or the template objects. There is no expectation
    // to check: the test passes by ending without a crash.
    runtime.reset();  // the templates go with the runtime, not after it
}

}  // namespace
}  // namespace hf
