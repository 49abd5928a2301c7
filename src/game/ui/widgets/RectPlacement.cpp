#include "game/ui/widgets/RectPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace hive {
namespace {

void Resolve(hf::SceneObject& object) {
    if (auto* rect = object.GetComponent<hf::RectTransform>()) rect->ResolvePath();
}

}  // namespace

void RectPlacement::SetLocalPosition(hf::SceneObject& object, hf::Vec3 local) {
    Resolve(object);
    object.SetLocalPosition(local);
}

void RectPlacement::SetPosition(hf::SceneObject& object, hf::Vec3 world) {
    Resolve(object);
    object.SetPosition(world);
}

void RectPlacement::SetParent(hf::SceneObject& object, hf::SceneObject& parent, bool keepWorld) {
    hf::Vec3 world = object.Position();
    // Moved with its local values first: a rectangle measures a changed local position against the parent
    // it last stood in.
    object.SetParent(&parent, false);
    Resolve(object);
    if (keepWorld) object.SetPosition(world);
}

}  // namespace hive
