/*
 * Answers screen-size questions from whichever module the component's runtime has, so callers need
 * not know which one is present.
 */
#include "game/ui/hud/HudScreen.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/UiModule.h"
#include "game/data/ScreenExtensions.h"

namespace hive {
namespace {

// The interface module comes first, then touch input; with neither, default metrics are returned.
hf::ScreenMetrics ScreenOf(const hf::Component& component) {
    if (auto* ui = component.GetRuntime().FindModule<hf::UiModule>()) return ui->Screen();
    if (auto* touches = component.GetRuntime().FindModule<hf::TouchInput>()) return touches->Screen();
    return {};
}

}  // namespace

float HudScreen::ScaleMult(const hf::Component& component) {
    return ScreenExtensions::GetScaleMult(ScreenOf(component));
}

hf::Vec2 HudScreen::Units(const hf::Component& component) {
    if (auto* ui = component.GetRuntime().FindModule<hf::UiModule>()) return ui->ScreenUnits();
    // Without the interface module the width follows the metrics while the height stays at the
    // fixed UnitHeight.
    hf::ScreenMetrics screen = ScreenOf(component);
    return {screen.UnitWidth(), hf::ScreenMetrics::UnitHeight};
}

}  // namespace hive
