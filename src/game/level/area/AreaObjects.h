#pragma once
// The parent of everything spawned into a level.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace hive {

/// Its own object is the root under which the player, enemies, pickables and grenades are placed.
class AreaObjects : public hf::Component {
public:
    hf::SceneObject& Root() const { return Object(); }
};

}  // namespace hive
