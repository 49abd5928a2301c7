#pragma once
// The screen as the heads-up display's parts see it.
#include "engine/core/Math.h"

namespace hf {
class Component;
}

namespace hive {

struct HudScreen {
    /// The screen aspect scale of the runtime that `component` lives in.
    static float ScaleMult(const hf::Component& component);
    /// The game's screen in interface units.
    static hf::Vec2 Units(const hf::Component& component);
};

}  // namespace hive
