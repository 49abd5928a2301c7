/*
 * Prepares the interface tests in two stages. SetUp adds the engine and interface modules, then
 * the test calls Build to bind services, resolve the factory and window service and make the root.
 * Between the two a test can choose its assets or screen.
 */
#include "game/ui/UiGameFixture.h"

#include "engine/EngineContent.h"
#include "engine/ui/Canvas.h"

namespace hive::test {

void UiGameTest::SetUp() {
    GameDataTest::SetUp();
    hf::AddEngineModules(Rt());
    _ui = &hf::AddUi(Rt());
}

void UiGameTest::TearDown() {
    _container.Dispose();
    GameDataTest::TearDown();
}

void UiGameTest::Build(bool bindFeedback) {
    // Keeps a store the test has already made, such as one over an edited asset copy.
    if (!_assets) Assets();
    _container.Bind<hf::AssetStore>().FromInstance(*_assets);
    _container.Bind<IStaticDataService>().FromInstance<IStaticDataService>(StaticData());
    if (bindFeedback) {
        _container.Bind<ISoundEffectService>().FromInstance<ISoundEffectService>(_sounds);
        _container.Bind<IVibrationService>().FromInstance<IVibrationService>(_vibrations);
        _container.Bind<IMusicService>().FromInstance<IMusicService>(_music);
    }
    _container.Bind<IUIFactory, UIFactory>().To<UIFactory>();
    _container.Bind<IWindowService>().To<WindowService>();
    _factory = &_container.Resolve<UIFactory>();
    _windows = &_container.Resolve<IWindowService>();
    _factory->CreateUiRoot();
}

void UiGameTest::StepSeconds(double seconds) {
    // Rounds to the nearest frame: 0.15 s gives 9.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    Step(frames);
}

hf::SceneObject& UiGameTest::UiRootObject() {
    return _factory->UiRoot()->Object();
}

}  // namespace hive::test
