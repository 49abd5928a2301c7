/*
 * Gives windows their shared panel scaling, hide animation and destruction.
 */
#include "game/ui/windows/Window.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiModule.h"
#include "game/data/ScreenExtensions.h"

namespace hive {

void Window::Describe(hf::Fields& fields) {
    fields.Action("Deactivate", this, &Window::Deactivate);
}

void Window::Deactivate() {
    Object().Destroy();
}

void Window::ScalePanel(hf::SceneObject& panel) const {
    // Screen metrics come from the UI module, or else from touch input; with neither present, the
    // default metrics are used.
    hf::ScreenMetrics screen;
    if (auto* ui = GetRuntime().FindModule<hf::UiModule>())
        screen = ui->Screen();
    else if (auto* touches = GetRuntime().FindModule<hf::TouchInput>())
        screen = touches->Screen();
    // Replaces the panel's local scale, so repeated calls do not add up.
    panel.SetLocalScale(hf::Vec3(1) * ScreenExtensions::GetScaleMult(screen));
}

void Window::PlayHide(hf::Animator& animator) {
    animator.Play(HideState);
}

}  // namespace hive
