/*
 * Converts between world points and the anchored positions of interface rectangles.
 */
#include "game/ui/tutorials/UiPlacement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace hive {

void PlacePivotAtWorld(hf::RectTransform& rect, hf::Vec3 world) {
    hf::RectTransform* parent = rect.ParentRect();
    if (!parent) {
        rect.SetAnchoredPosition(hf::Vec2(world));
        return;
    }
    hf::Vec2 local = parent->WorldToLocal(hf::Vec2(world));
    hf::UiRect area = parent->Rect();
    hf::Vec2 lo = area.min + rect.AnchorMin() * area.Size();
    hf::Vec2 hi = area.min + rect.AnchorMax() * area.Size();
    // The pivot's place between the anchors is subtracted. With a parent spanning -100 to 100,
    // both anchors at 0 and a local target of 30, the result is 30 - (-100) = 130.
    rect.SetAnchoredPosition(local - (lo + (hi - lo) * rect.Pivot()));
}

hf::Vec3 WorldCenterOf(hf::RectTransform& rect) {
    hf::UiRect own = rect.Rect();
    return rect.Object().TransformPoint(hf::Vec3(own.Center(), 0));
}

}  // namespace hive
