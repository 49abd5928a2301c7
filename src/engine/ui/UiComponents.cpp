/*
 * Enters the interface's component types, from rectangle transforms and canvases to controls and
 * window frames, into the registry it is given.
 */
#include "engine/assets/AssetStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/WindowFrame.h"

namespace hf {

// Selectable and Graphic, the bases of Button and Text, are not registered themselves. Nothing
// here finds types on its own, so a new component needs its own line.
void RegisterUiComponents(ComponentRegistry& r) {
    r.Register<RectTransform>();
    r.Register<Canvas>();
    r.Register<CanvasScaler>();
    r.Register<CanvasGroup>();
    r.Register<Image>();
    r.Register<Text>();
    r.Register<RectMask>();
    r.Register<LayoutElement>();
    r.Register<VerticalLayoutGroup>();
    r.Register<HorizontalLayoutGroup>();
    r.Register<GridLayoutGroup>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<TextInput>();
    r.Register<Dropdown>();
    r.Register<ScrollRect>();
    r.Register<Joystick>();
    r.Register<WindowFrame>();
}

}  // namespace hf
