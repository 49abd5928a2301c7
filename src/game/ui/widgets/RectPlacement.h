#pragma once
// Moving interface objects by their transform without the layout undoing the move.
#include "engine/core/Math.h"

namespace hf {
class SceneObject;
}

namespace hive {

/// An interface object's rectangle is resolved lazily from its anchors; these first bring the rectangle up
/// to date with its parent, so that the move written afterwards is taken as the new anchored position.
struct RectPlacement {
    static void SetLocalPosition(hf::SceneObject& object, hf::Vec3 local);
    /// In screen units on an overlay canvas.
    static void SetPosition(hf::SceneObject& object, hf::Vec3 world);
    /// Under `parent`, keeping the world position when `keepWorld` is set, else the local one.
    static void SetParent(hf::SceneObject& object, hf::SceneObject& parent, bool keepWorld);
};

}  // namespace hive
