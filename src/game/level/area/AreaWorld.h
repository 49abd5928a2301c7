#pragma once
// The world root of a level scene.
#include "engine/scene/Component.h"

namespace hive {

/// Marks the scene's world root; it holds no data.
class AreaWorld : public hf::Component {};

}  // namespace hive
