#pragma once
// Covers the screen with a loading window while a scene loads, then slides away.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class RectTransform;
}

namespace hive {

class ISceneLoader;
class LoadingWindow;

class ILoadingCurtain {
public:
    enum class LoadingType { GameLoad = 0, SceneLoad = 1 };

    virtual ~ILoadingCurtain() = default;
    /// Shows the window of `loadingType` at the top, its bar following the scene loader's progress.
    virtual void Show(LoadingType loadingType) = 0;
    /// Slides the curtain up after a short wait of real time.
    virtual void Hide() = 0;
};

/// Made once from its template; survives scene loads and moves in real time, so it also moves while the
/// game's time stands still.
class LoadingCurtain : public hf::Component, public ILoadingCurtain {
public:
    static constexpr float Delay = 0.5f;

    void Describe(hf::Fields& fields) override;
    void Constructor(ISceneLoader& sceneLoader);
    void OnCreated() override;

    void Show(LoadingType loadingType) override;
    void Hide() override;

    LoadingWindow* CurrentWindow() const { return _currentWindow.TryGet(); }
    bool IsSliding() const { return _slide.IsRunning(); }

private:
    void HideAllWindows();
    void OnProgressChanged(float progress);
    hf::Routine GoUp();
    void MoveImageUp();

    hf::Ref<LoadingWindow> _gameLoadWindow;
    hf::Ref<LoadingWindow> _sceneLoadWindow;
    hf::Ref<hf::RectTransform> _field;
    float _moveUpSpeed = 35;
    hf::Ref<LoadingWindow> _currentWindow;
    hf::RoutineHandle _slide;
    ISceneLoader* _sceneLoader = nullptr;
    hf::Connection _progress;
};

}  // namespace hive
