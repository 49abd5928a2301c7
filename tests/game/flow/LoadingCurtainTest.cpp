/*
 * Drives the loading curtain and its progress bar with a loader that does nothing, so the tests
 * choose each progress value themselves. The curtain is instantiated from its real template with a
 * container in which the fixture binds this loader. Show picks a window and listens to the loader;
 * Hide stops listening and, after a delay, slides the field up and switches the curtain off.
 * Frames are stepped by hand to land on either side of that delay.
 */
#include <gtest/gtest.h>

#include "engine/EngineContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestSupport.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/LoadingWindow.h"
#include "game/flow/RectTransformBar.h"
#include "game/flow/SceneLoader.h"

namespace hive::test {
namespace {

/// Loads nothing; the test reports the progress itself.
struct SilentLoader : ISceneLoader {
    // Drops the callback, so no load ever finishes by itself.
    void Load(const std::string&, std::function<void()>) override {}
};

class LoadingCurtainTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        hf::AddEngineModules(Rt());
        // The loader must be bound before the curtain is instantiated, as the container is the
        // resolver the copy is built with.
        _container.Bind<ISceneLoader>().FromInstance(_loader);
        auto& prototype = *Assets().LoadTemplate("Services/LoadingCurtain").GetComponent<LoadingCurtain>();
        _curtain = &hf::Instantiate(prototype, {.resolver = &_container});
        _field = _curtain->Object().Find("Field")->GetComponent<hf::RectTransform>();
    }
    LoadingWindow& Window(const char* name) {
        return *_curtain->Object().Find(std::string("Field/") + name)->GetComponent<LoadingWindow>();
    }
    float FieldY() { return _field->AnchoredPosition().y; }

    // Declared before the container and so destroyed after it.
    SilentLoader _loader;
    hf::Container _container;
    LoadingCurtain* _curtain = nullptr;
    hf::RectTransform* _field = nullptr;
};

TEST_F(LoadingCurtainTest, ShowsTheWindowOfItsKindWithABarThatFollowsTheLoader) {
    auto& game = Window("GameLoadWindow");
    auto& scene = Window("SceneLoadWindow");
    EXPECT_FALSE(game.Object().ActiveSelf());
    EXPECT_FALSE(scene.Object().ActiveSelf());
    EXPECT_EQ(Rt().Scenes().Persistent().FindRoot("LoadingCurtain"), &_curtain->Object());

    _curtain->Show(ILoadingCurtain::LoadingType::GameLoad);
    EXPECT_TRUE(game.Object().ActiveSelf());
    EXPECT_FALSE(scene.Object().ActiveSelf());
    _loader.LoadingProgressChanged(0.5f);
    EXPECT_FLOAT_EQ(game.ProgressBar->GetValue(), 0.5f);

    // Shown again before it was hidden: the other window, starting empty, and one subscription only.
    _curtain->Show(ILoadingCurtain::LoadingType::SceneLoad);
    _curtain->Show(ILoadingCurtain::LoadingType::SceneLoad);
    EXPECT_FALSE(game.Object().ActiveSelf());
    EXPECT_TRUE(scene.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(scene.ProgressBar->GetValue(), 0.f);
    EXPECT_EQ(_loader.LoadingProgressChanged.HandlerCount(), 1u);
    _loader.LoadingProgressChanged(0.25f);
    EXPECT_FLOAT_EQ(scene.ProgressBar->GetValue(), 0.25f);

    _curtain->Hide();
    EXPECT_EQ(_loader.LoadingProgressChanged.HandlerCount(), 0u);
    _loader.LoadingProgressChanged(0.75f);
    // The bar keeps the last value it got while shown; the 0.75 reported after Hide does not reach
    // it.
    EXPECT_FLOAT_EQ(scene.ProgressBar->GetValue(), 0.25f);
}

TEST_F(LoadingCurtainTest, RisesInRealTimeAfterItsDelayAndAShowStopsTheRise) {
    Rt().SetTimeScale(0);  // the curtain moves while the game's time stands still
    _curtain->Show(ILoadingCurtain::LoadingType::SceneLoad);
    _curtain->Hide();
    Step(29);  // just under the delay
    EXPECT_FLOAT_EQ(FieldY(), 0);
    // 39 frames are 0.65 s, so the field has been rising for about 0.15 s and is caught on its
    // way.
    Step(10);
    float risen = FieldY();
    EXPECT_GT(risen, 0);
    EXPECT_TRUE(_curtain->IsSliding());

    _curtain->Show(ILoadingCurtain::LoadingType::GameLoad);
    EXPECT_FALSE(_curtain->IsSliding());
    EXPECT_FLOAT_EQ(FieldY(), 0);
    // Two seconds, well past the delay: a rise left over from the first Hide would show here.
    Step(120);
    EXPECT_FLOAT_EQ(FieldY(), 0);
    EXPECT_TRUE(_curtain->Object().ActiveSelf());

    _curtain->Hide();
    Step(120);  // 0.5 s, then a screen's height at 5000 units a second
    EXPECT_FALSE(_curtain->Object().ActiveSelf());
    EXPECT_GE(FieldY(), _field->Size().y);
    EXPECT_FALSE(_curtain->IsSliding());
}

TEST_F(LoadingCurtainTest, TheBarSizesItsFillToAShareOfTheTrack) {
    auto& bar = *Window("GameLoadWindow").ProgressBar;
    auto* filler = bar.Object().Find("Fill")->GetComponent<hf::RectTransform>();
    float full = bar.Object().Find("Track")->GetComponent<hf::RectTransform>()->Size().x;
    float height = filler->Size().y;
    // Past 1 the two results part: at 1.5 the fill grows to one and a half track widths, while the
    // reported value stops at 1.
    struct Case {
        float value, width, reported;
    } cases[] = {{0.f, 0.f, 0.f}, {0.4f, 0.4f * full, 0.4f}, {1.f, full, 1.f}, {1.5f, 1.5f * full, 1.f}};
    for (auto& c : cases) {
        bar.SetValue(c.value);
        EXPECT_FLOAT_EQ(filler->Size().x, c.width) << c.value;
        EXPECT_FLOAT_EQ(filler->Size().y, height) << c.value;
        EXPECT_FLOAT_EQ(bar.GetValue(), c.reported) << c.value;
    }
    // Cleared from the overfull last case, so the fill has a width to lose.
    bar.Clear();
    EXPECT_FLOAT_EQ(filler->Size().x, 0.f);
}

}  // namespace
}  // namespace hive::test
