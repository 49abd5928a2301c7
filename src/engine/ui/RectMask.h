#pragma once
// Clips what lies below an object to its rectangle (the viewport of a scroll view).
#include "engine/scene/Component.h"

namespace hf {

/// Children are drawn and touched only inside this object's rectangle.
class RectMask : public Component {};

}  // namespace hf
