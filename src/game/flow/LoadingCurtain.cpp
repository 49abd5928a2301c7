/*
 * Shows one of two loading windows over the screen and later slides it away. Show resets position
 * and bar and starts following the scene loader; Hide stops following it and starts the slide,
 * which switches the object off at its end. Either call may interrupt a running slide.
 */
#include "game/flow/LoadingCurtain.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/LoadingWindow.h"
#include "game/flow/RectTransformBar.h"
#include "game/flow/SceneLoader.h"

namespace hive {

void LoadingCurtain::Describe(hf::Fields& fields) {
    fields.Required("_gameLoadWindow", _gameLoadWindow);
    fields.Required("_sceneLoadWindow", _sceneLoadWindow);
    fields.Required("_field", _field);
    fields.Optional("_moveUpSpeed", _moveUpSpeed);
    fields.Constructor(this, &LoadingCurtain::Constructor);
}

// Must have run before Show or Hide, which both use the loader without a check.
void LoadingCurtain::Constructor(ISceneLoader& sceneLoader) {
    _sceneLoader = &sceneLoader;
}

void LoadingCurtain::OnCreated() {
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
    HideAllWindows();
}

void LoadingCurtain::HideAllWindows() {
    _gameLoadWindow->Object().SetActive(false);
    _sceneLoadWindow->Object().SetActive(false);
}

void LoadingCurtain::Show(LoadingType loadingType) {
    HideAllWindows();
    _currentWindow = loadingType == LoadingType::GameLoad ? _gameLoadWindow : _sceneLoadWindow;
    _currentWindow->Show();
    // A slide left running would move the field up again and finally switch off the curtain just
    // shown.
    StopRoutine(_slide);
    _field->SetAnchoredPosition({0, 0});
    Object().SetActive(true);
    _currentWindow->ProgressBar->SetValue(0);
    // Shown again before it was hidden, it still listens once.
    if (!_progress)
        _progress =
            _sceneLoader->LoadingProgressChanged.Connect(*this, [this](float p) { OnProgressChanged(p); });
}

void LoadingCurtain::Hide() {
    // Stopping the earlier slide first keeps two of them from moving the field at double speed.
    StopRoutine(_slide);
    _slide = StartRoutine(GoUp());
    _sceneLoader->LoadingProgressChanged.Disconnect(_progress);
    // Cleared so that the next Show sees no connection and subscribes again.
    _progress = {};
}

void LoadingCurtain::OnProgressChanged(float progress) {
    if (auto* window = _currentWindow.TryGet()) window->ProgressBar->SetValue(progress);
}

hf::Routine LoadingCurtain::GoUp() {
    co_await hf::RealSeconds{Delay};
    // The curtain is gone once it has risen by its own height. At speed 35 a field 70 high needs
    // about 2 seconds after the wait.
    while (_field->AnchoredPosition().y < _field->Size().y) {
        MoveImageUp();
        co_await hf::NextFrame{};
    }
    Object().SetActive(false);
}

void LoadingCurtain::MoveImageUp() {
    hf::Vec2 position = _field->AnchoredPosition();
    // Scaled by the frame's real time, so the speed does not depend on the frame rate: 0.02 s at
    // speed 35 moves it by 0.7.
    position.y += _moveUpSpeed * GetTime().unscaledDeltaTime;
    _field->SetAnchoredPosition(position);
}

}  // namespace hive
