#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/data/PickableItemsCollection.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/player/PlayerTargetAimLine.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/HudScreen.h"
#include "game/ui/pointers/EnemyHiveTargetPointView.h"
#include "game/ui/pointers/TargetPointView.h"
#include "game/ui/pointers/TargetsPointerController.h"
#include "support/OffscreenContext.h"

namespace hive::test {
namespace {

/// A thing the level marks, standing where the test puts it.
class MarkedTarget : public IAimTarget {
public:
    MarkedTarget(hf::SceneObject& object, bool visibleOnScreen)
        : _object(object), _visible(visibleOnScreen) {}
    hf::SceneObject* Transform() const override { return &_object; }
    std::string ICO() const override { return "Sprites/Scenario/Computer"; }
    bool IsAlive() const override { return true; }
    bool VisibleOnScree() const override { return _visible; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

private:
    hf::SceneObject& _object;
    bool _visible;
    hf::Signal<IAimTarget&> _deactivated;
};

/// The display over a running level with a real player and the area's camera rig.
class TargetPointersTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _container.Bind<IBattleStateSwitch>().FromInstance<IBattleStateSwitch>(_states);
        _container.Bind<IUIFactory>().FromInstance<IUIFactory>(*_ui);
        _container.Bind<hf::AssetStore>().FromInstance(*_assets);
        _players.SetPlayer(&MakePlayer());
        hf::SceneObject& eye = Camera().Object();
        eye.SetPosition({0, 28, -20});
        eye.SetEulerAngles({54, 0, 0});
    }
    hf::Camera& Camera() { return _area.camera->Camera(); }
    TargetsPointerController& MakeHud() {
        hf::InstantiateOptions options;
        options.resolver = &_container;
        auto& hud = *hf::Instantiate(_assets->LoadTemplate("Hud/GameHud"), options).GetComponent<GameHud>();
        hud.Init();
        Step();
        return *hud.Object().Find("Pointers")->GetComponent<TargetsPointerController>();
    }
    /// The world point 20 units down the camera's ray through a viewport point, which may lie outside the
    /// view.
    hf::Vec3 AtViewport(hf::Vec2 viewport, float depth = 20) {
        hf::Ray ray = Camera().ViewportToWorldRay(viewport);
        return ray.origin + ray.direction * depth;
    }
    MarkedTarget& Target(hf::Vec3 at, bool visibleOnScreen) {
        hf::SceneObject& object = Rt().CreateObject("Target");
        object.SetPosition(at);
        return *_targets.emplace_back(std::make_unique<MarkedTarget>(object, visibleOnScreen));
    }
    TargetPointsController& Points() { return _level->TargetPointsController(); }

    RecordedStates _states;
    std::vector<std::unique_ptr<MarkedTarget>> _targets;
};

// Off screen a pointer sticks to the pointer zone with its arrow toward the target; over a target in view
// it hides, or floats `_size` above a target that stays marked on screen.
TEST_F(TargetPointersTest, PointersStandWhereTheirTargetsAre) {
    TargetsPointerController& pointers = MakeHud();
    hf::Vec2 screen = HudScreen::Units(pointers);
    const float size = 180;
    MarkedTarget& hidden = Target(AtViewport({0.5f, 0.4f}), false);
    MarkedTarget& floating = Target(AtViewport({0.3f, 0.2f}), true);
    MarkedTarget& upLeft = Target(AtViewport({-3.f, 4.f}), false);
    for (MarkedTarget* t : {&hidden, &floating, &upLeft}) Points().StartHighlightTarget(*t);
    ASSERT_EQ(pointers.Collection().size(), 3u);
    Step(120);

    EXPECT_FALSE(pointers.ViewOf(hidden)->IsVisualShown());

    TargetPointView& above = *pointers.ViewOf(floating);
    EXPECT_TRUE(above.IsVisualShown());
    EXPECT_FALSE(above.IsArrowVisible());
    hf::Vec3 v = Camera().WorldToViewportPoint(floating.Transform()->Position());
    EXPECT_NEAR(above.Object().Position().x, v.x * screen.x, 0.5f);
    EXPECT_NEAR(above.Object().Position().y, v.y * screen.y + size, 0.5f);

    TargetPointView& corner = *pointers.ViewOf(upLeft);
    EXPECT_TRUE(corner.IsArrowVisible());
    EXPECT_NEAR(corner.Object().Position().x, size, 0.5f);
    EXPECT_NEAR(corner.Object().Position().y, 0.65f * screen.y - size, 0.5f);
    // The arrow has turned to point from the pointer toward the target's projection: up and to the left.
    hf::Vec3 far = Camera().WorldToViewportPoint(upLeft.Transform()->Position());
    hf::Vec2 toward =
        hf::Normalized(hf::Vec2(far.x * screen.x - size, far.y * screen.y - (0.65f * screen.y - size)));
    hf::Vec3 arrow = corner.Arrow().LocalRotation() * hf::Vec3(0, 1, 0);
    EXPECT_LT(toward.x, 0);
    EXPECT_GT(toward.y, 0);
    EXPECT_NEAR(arrow.x, toward.x, 0.02f);
    EXPECT_NEAR(arrow.y, toward.y, 0.02f);
}

// Alone, a target's pointer stands where its projection meets the pointer zone. Two targets the same way
// off screen, the near one on the ray to the far one: their pointers stand apart along the edge, frames and
// distance labels clear of each other, each inside the pointer zone with its arrow toward its own target;
// nearer along the edge than a pointer's width they keep their order.
TEST_F(TargetPointersTest, PointersOfTargetsAtOneBearingStandApart) {
    TargetsPointerController& pointers = MakeHud();
    hf::Vec2 screen = HudScreen::Units(pointers);
    auto rectOf = [](hf::SceneObject& o) { return o.GetComponent<hf::RectTransform>()->WorldRect(); };
    auto apart = [](const hf::UiRect& a, const hf::UiRect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    struct Case {
        const char* way;
        hf::Vec2 viewport;
    };
    for (auto [way, viewport] :
         {Case{"right", {1.6f, 0.2f}}, Case{"up and left, into the corner", {-3.f, 4.f}},
          Case{"below", {0.5f, -2.f}}}) {
        MarkedTarget& near = Target(AtViewport(viewport, 20), false);
        MarkedTarget& far = Target(AtViewport(viewport, 45), false);
        Points().StartHighlightTarget(far);
        Step();
        // Alone, a pointer stands where its target's projection meets the pointer zone.
        hf::Vec3 alone = pointers.ViewOf(far)->Object().Position();
        hf::Vec3 seen = Camera().WorldToViewportPoint(far.Transform()->Position());
        EXPECT_NEAR(alone.x, std::clamp(seen.x * screen.x, 180.f, screen.x - 180), 0.5f) << way;
        EXPECT_NEAR(alone.y, std::clamp(seen.y * screen.y, 180.f, 0.65f * screen.y - 180), 0.5f) << way;
        Points().StartHighlightTarget(near);
        Step(90);
        TargetPointView& a = *pointers.ViewOf(near);
        TargetPointView& b = *pointers.ViewOf(far);
        EXPECT_NE(a.DistanceText(), b.DistanceText()) << way;
        for (hf::SceneObject* x : {&a.Object(), a.Object().Find("Visual/Distance")})
            for (hf::SceneObject* y : {&b.Object(), b.Object().Find("Visual/Distance")})
                EXPECT_TRUE(apart(rectOf(*x), rectOf(*y)))
                    << way << ": " << x->Path() << " over " << y->Path();
        for (TargetPointView* view : {&a, &b}) {
            hf::Vec3 at = view->Object().Position();
            EXPECT_TRUE(view->IsArrowVisible()) << way;
            EXPECT_GE(at.x, 180 - 0.5f) << way;
            EXPECT_LE(at.x, screen.x - 180 + 0.5f) << way;
            EXPECT_GE(at.y, 180 - 0.5f) << way;
            EXPECT_LE(at.y, 0.65f * screen.y - 180 + 0.5f) << way;
            hf::Vec3 v =
                Camera().WorldToViewportPoint(view->PointerPm()->AimTarget().Transform()->Position());
            hf::Vec2 toward = hf::Normalized(hf::Vec2(v.x * screen.x - at.x, v.y * screen.y - at.y));
            hf::Vec3 arrow = view->Arrow().LocalRotation() * hf::Vec3(0, 1, 0);
            EXPECT_GT(glm::dot(hf::Vec2(arrow), toward), 0.999f) << way;
        }
        // The far target's projection drifts a little past the near one's: nobody trades places.
        hf::Vec3 first = a.Object().Position(), second = b.Object().Position();
        hf::Vec2 drift = hf::Normalized(hf::Vec2(first - second)) * 60.f / screen;
        far.Transform()->SetPosition(AtViewport(viewport + drift, 45));
        Step(30);
        EXPECT_LT(glm::distance(a.Object().Position(), first), glm::distance(a.Object().Position(), second))
            << way;
        EXPECT_LT(glm::distance(b.Object().Position(), second), glm::distance(b.Object().Position(), first))
            << way;
        Points().StopHighlightTarget(near);
        Points().StopHighlightTarget(far);
    }
}

// The strict test counts the view's border as outside; a target behind the camera projects mirrored, and
// its pointer must still stand on its own side.
TEST_F(TargetPointersTest, TheViewportOfAPointKnowsBehindFromInFront) {
    hf::Camera& camera = Camera();
    hf::SceneObject& eye = camera.Object();
    hf::Vec3 right = eye.Rotation() * hf::Vec3(1, 0, 0);
    hf::Vec3 forward = eye.Rotation() * hf::Vec3(0, 0, 1);
    bool onScreen = true;
    TargetsPointerController::ViewportOf(camera, AtViewport({0.5f, 0.5f}), onScreen);
    EXPECT_TRUE(onScreen);
    TargetsPointerController::ViewportOf(camera, AtViewport({-0.01f, 0.5f}), onScreen);
    EXPECT_FALSE(onScreen);

    hf::Vec3 behindRight = eye.Position() - forward * 10.f + right * 6.f;
    ASSERT_LT(camera.WorldToViewportPoint(behindRight).x, 0.5f) << "the raw projection is mirrored";
    hf::Vec2 v = TargetsPointerController::ViewportOf(camera, behindRight, onScreen);
    EXPECT_FALSE(onScreen);
    EXPECT_GT(v.x, 1.f) << "beyond the right edge";

    hf::Vec3 straightBehind = eye.Position() - forward * 10.f;
    TargetsPointerController::ViewportOf(camera, straightBehind, onScreen);
    EXPECT_FALSE(onScreen) << "a target right behind never counts as in view";
}

TEST_F(TargetPointersTest, TheDistanceReadsWholeMetresRoundedHalfToEven) {
    TargetsPointerController& pointers = MakeHud();
    MarkedTarget& target = Target({0, 0, 10 / TargetsPointerController::DistanceScale}, true);
    Points().StartHighlightTarget(target);
    Step();
    TargetPointView& view = *pointers.ViewOf(target);
    EXPECT_EQ(view.DistanceText(), "10m") << "0.7 m a unit from the player";
    for (auto [metres, text] : {std::pair{2.5f, "2m"}, {3.5f, "4m"}, {7.49f, "7m"}, {0.f, "0m"}}) {
        view.SetDistance(metres);
        EXPECT_EQ(view.DistanceText(), text) << metres;
    }
}

// One pointer a target, from the list at the display's start and from later highlights; a stop or the
// target's own deactivation removes it at once.
TEST_F(TargetPointersTest, OnePointerATargetForAsLongAsItIsHighlighted) {
    MarkedTarget& early = Target({5, 0, 5}, false);
    Points().StartHighlightTarget(early);
    TargetsPointerController& pointers = MakeHud();
    ASSERT_EQ(pointers.Collection().size(), 1u);
    Points().StartHighlightTargetEvent.Raise(early);
    EXPECT_EQ(pointers.Collection().size(), 1u) << "a second word about the same target adds nothing";

    MarkedTarget& late = Target({-5, 0, 40}, false);
    Points().StartHighlightTarget(late);
    ASSERT_EQ(pointers.Collection().size(), 2u);
    hf::Ref<TargetPointView> earlyView = pointers.ViewOf(early);
    Points().StopHighlightTarget(early);
    EXPECT_EQ(pointers.Collection().size(), 1u);
    EXPECT_TRUE(!earlyView || earlyView->Object().IsDestroyed());

    late.Deactivated().Raise(late);
    EXPECT_TRUE(pointers.Collection().empty());
    EXPECT_TRUE(Points().ActiveTargets().empty());
    Step();
}

// The hive's pointer turns red with the dynamite's icon while the player carries dynamite, and back when
// the last stick is gone; the hive template refuses any other target.
TEST_F(TargetPointersTest, TheHivePointerTurnsRedWhileDynamiteIsCarried) {
    TargetsPointerController& pointers = MakeHud();
    EnemyHive& hive = Rt().CreateObject("Hive").AddComponent<EnemyHive>();
    hive.Object().SetPosition({0, 0, 60});
    Points().StartHighlightTarget(hive);
    auto* view = dynamic_cast<EnemyHiveTargetPointView*>(pointers.ViewOf(hive));
    ASSERT_NE(view, nullptr) << "a hive gets the hive's template";
    auto frame = [&] { return view->Object().Find("Visual/Frame")->GetComponent<hf::Image>()->GetSprite(); };
    auto icon = [&] { return view->Object().Find("Visual/Icon")->GetComponent<hf::Image>()->GetSprite(); };
    const hf::Sprite* plain = _assets->Load<hf::Sprite>("Sprites/UI/PointerFrame").get();
    const hf::Sprite* red = _assets->Load<hf::Sprite>("Sprites/UI/PointerFrameRed").get();
    const hf::Sprite* dynamite =
        _assets->Load<hf::Sprite>(StaticData().ForPickable(PickableItemTypeID::Dynamite).Ico).get();
    const hf::Sprite* hiveIcon = icon();
    EXPECT_EQ(frame(), plain);
    PickableBag& bag = _players.Player()->PickableBag();
    bag.Collect(PickableItemTypeID::Dynamite, 2);
    EXPECT_EQ(frame(), red);
    EXPECT_EQ(icon(), dynamite);
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    EXPECT_EQ(frame(), red);
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    EXPECT_EQ(frame(), plain);
    EXPECT_EQ(icon(), hiveIcon);

    MarkedTarget& other = Target({0, 0, 0}, false);
    hf::InstantiateOptions options;
    options.resolver = &_container;
    auto& wrong = *hf::Instantiate(_assets->LoadTemplate("Hud/Pointers/EnemyHiveTargetPointView"), options)
                       .GetComponent<EnemyHiveTargetPointView>();
    TargetPointerPM pm({0, 0, 0}, other);
    std::string message = MessageOf<hf::ArgumentError>([&] { wrong.Initialize(pm); });
    EXPECT_NE(message.find("is not Enemy hive"), std::string::npos) << message;
}

// While a capture task runs, the item has its pointer and the player's line leads to it; once the player
// stands at the item and the capture runs, the line goes, and it comes back when the player steps away.
TEST_F(TargetPointersTest, TheLineAndThePointerLeadToTheCaptureItemUntilItsCaptureRuns) {
    TargetsPointerController& pointers = MakeHud();
    Player& player = *_players.Player();
    hf::SceneObject& pivot = *player.Object().Find("AimLine/Pivot");
    auto& item = Rt().CreateObject("Terminal").AddComponent<ItemForCapture>();
    item.Object().SetPosition({8, 0, 6});
    auto& act = Rt().CreateObject("Capture").AddComponent<CaptureItemAct>();
    act.ItemForCapture = &item;
    act.ArrowAimLineEnabled = true;
    CaptureItemTask task(act);
    task.Construct(StaticData(), *_factory, *_ui, *_level, 0, act, _sounds);
    task.ActivateTask();
    _level->TasksProcessor().TaskActivated.Raise(task);
    Step();
    ASSERT_NE(pointers.ViewOf(item), nullptr) << "the task highlights its item";
    auto towardItem = [&] {
        hf::Vec3 line = pivot.Position();
        return glm::dot(pivot.Forward(), hf::Normalized(item.Object().Position() - line));
    };
    EXPECT_TRUE(pivot.ActiveSelf());
    EXPECT_GT(towardItem(), 0.999f);
    EXPECT_NEAR(pivot.LocalScale().z, glm::length(item.Object().Position() - pivot.Position()), 1e-3f);

    item.OnPlayerInRadius();
    Step();
    EXPECT_FALSE(pivot.ActiveSelf()) << "no line while the capture runs";
    item.OnPlayerExitRadius();
    item.Object().SetPosition({-6, 0, 9});
    Step();
    EXPECT_TRUE(pivot.ActiveSelf());
    EXPECT_GT(towardItem(), 0.999f) << "the line follows the item";
}

// The hive's pointer off screen, plain and then red while dynamite is carried, beside the pointer of more
// dynamite on the way to it and a dynamite item's pointer floating over it; with HF_UI_SHOTS set the pictures
// are kept there.
TEST_F(TargetPointersTest, TheHivePointerDrawsPlainAndRed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto& ui = *Rt().FindModule<hf::UiModule>();
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        auto gl = hf::test::OffscreenContext::Open(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        ui.SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        TargetsPointerController& pointers = MakeHud();
        EnemyHive& hive = Rt().CreateObject("Hive").AddComponent<EnemyHive>();
        hive.Object().SetPosition(AtViewport({1.6f, 0.1f}));
        MarkedTarget& dynamite = Target(AtViewport({0.3f, 0.3f}), true);
        // More dynamite lies on the way to the hive: its pointer stands beside the hive's.
        MarkedTarget& onTheWay = Target(AtViewport({1.6f, 0.1f}, 8), true);
        Points().StartHighlightTarget(hive);
        Points().StartHighlightTarget(dynamite);
        Points().StartHighlightTarget(onTheWay);
        PickableBag& bag = _players.Player()->PickableBag();
        for (bool red : {false, true}) {
            if (red) bag.Collect(PickableItemTypeID::Dynamite, 1);
            Step(90);
            gl->Clear(0.40f, 0.46f, 0.55f);
            ui.Draw({w, h});
            std::string name = std::string("HivePointer") + (red ? "Red" : "") + "_" + std::to_string(w) +
                               "x" + std::to_string(h) + ".png";
            if (const char* dir = std::getenv("HF_UI_SHOTS")) gl->SavePng(std::filesystem::path(dir) / name);
            // The frame's rim, left of the pointer's middle, is cyan or red.
            hf::Vec3 at = pointers.ViewOf(hive)->Object().Position();
            hf::Vec2 p = ui.Screen().UnitsToPixels({at.x - 68, at.y});
            auto px = gl->ReadPixels();
            size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4;
            EXPECT_EQ(px[i] > px[i + 2], red) << name;
        }
        bag.Remove(PickableItemTypeID::Dynamite, 1);
        Points().StopHighlightTarget(hive);
        Points().StopHighlightTarget(dynamite);
        Points().StopHighlightTarget(onTheWay);
        pointers.Object().Parent()->Destroy();
        hive.Object().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace hive::test
