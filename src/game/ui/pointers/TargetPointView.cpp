/*
 * Shows one target's pointer on the HUD, driven by a pointer model. Initialize loads the target's
 * icon, places the view and connects to the model's four events; from then on positions are
 * clamped into a zone of the screen, rotations turn the arrow gradually, and show and hide scale
 * the object. UnSubscribe cuts all four connections and forgets the model, and must run while the
 * model still exists. Visibility has two independent layers: the active flag of the visual part
 * and the scale of the whole object.
 */
#include "game/ui/pointers/TargetPointView.h"

#include <fmt/core.h>
#include "engine/assets/Fields.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/TweenModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/characters/IAimTarget.h"
#include "game/ui/hud/HudScreen.h"
#include "game/ui/pointers/TargetPointerPM.h"
#include "game/ui/widgets/RectPlacement.h"

namespace hive {

// Kept apart from Describe so that a derived view can add these fields to its own.
void TargetPointView::DescribeBase(hf::Fields& fields) {
    fields.Required("_visual", _visual);
    fields.Required("_image", _image);
    fields.Required("_arrow", _arrow);
    fields.Required("_distance", _distance);
    fields.Optional("_size", _size);
    fields.Optional("rotationSpeed", rotationSpeed);
    fields.Constructor(this, &TargetPointView::Constructor);
}

void TargetPointView::Describe(hf::Fields& fields) {
    DescribeBase(fields);
}

void TargetPointView::Constructor(hf::AssetStore& assets) {
    _assets = &assets;
}

void TargetPointView::OnDestroyed() {
    UnSubscribe();
}

void TargetPointView::Initialize(ITargetPointerPM& pm) {
    _pointerPm = &pm;
    std::string ico = pm.AimTarget().ICO();
    if (!ico.empty()) _image->SetSprite(_assets->Load<hf::Sprite>(ico));
    // Placed before the events are connected, so the pointer starts at its spawn point and does
    // not wait for the first update.
    SetPosition(pm.GetSpawnPosition());
    _show = pm.ShowedPointerEvent().Connect(*this, [this] { OnShow(); });
    _hide = pm.HidedPointerEvent().Connect(*this, [this] { OnHide(); });
    _position = pm.UpdatedPositionEvent().Connect(*this, [this](hf::Vec3 p) { OnUpdatePosition(p); });
    _rotation = pm.UpdatedRotationEvent().Connect(*this, [this](hf::Quat q) { OnUpdateRotation(q); });
}

// In the default rounding mode 2.5 shows as "2m" and 3.5 as "4m".
void TargetPointView::SetDistance(float distance) {
    // Rounded half to even.
    _distance->SetText(fmt::format("{0}m", static_cast<long>(std::nearbyint(distance))));
}

void TargetPointView::UnSubscribe() {
    // A second call does nothing, which matters because Dispose unsubscribes and OnDestroyed does
    // so again.
    if (!_pointerPm) return;
    _pointerPm->ShowedPointerEvent().Disconnect(_show);
    _pointerPm->HidedPointerEvent().Disconnect(_hide);
    _pointerPm->UpdatedPositionEvent().Disconnect(_position);
    _pointerPm->UpdatedRotationEvent().Disconnect(_rotation);
    // Marks the view as disconnected; the model is not touched after this.
    _pointerPm = nullptr;
}

void TargetPointView::Dispose() {
    UnSubscribe();
    Object().Destroy();
}

// Switches only the visual part, so the object and its event connections stay alive. OnHide works
// on the scale instead.
void TargetPointView::Hide() {
    if (_visual->ActiveSelf()) _visual->SetActive(false);
}

void TargetPointView::UnHide() {
    if (!_visual->ActiveSelf()) _visual->SetActive(true);
}

// The arrow's state also decides the height: SetPosition lifts the pointer while the arrow is off.
// A change here takes effect on the position at the next SetPosition.
void TargetPointView::SetArrowVisible(bool value) {
    if (_arrow->ActiveSelf() != value) _arrow->SetActive(value);
}

bool TargetPointView::IsVisualShown() const {
    return _visual->ActiveSelf();
}

bool TargetPointView::IsArrowVisible() const {
    return _arrow->ActiveSelf();
}

const std::string& TargetPointView::DistanceText() const {
    return _distance->GetText();
}

hf::UiRect TargetPointView::Zone() const {
    hf::Vec2 screen = HudScreen::Units(*this);
    // The upper bound never falls below the lower one, which std::clamp requires. With a size of
    // 50, a width of 1000 gives 50 to 950, while a width of 80 would give 30 and is raised to 50.
    float maxX = std::max(_size, screen.x - _size);
    // The top keeps an extra strip free, a share of the screen's height, on top of the margin used
    // on the other sides.
    float maxY = std::max(_size, screen.y - _size - TopShare * screen.y);
    return {hf::Vec2(_size), hf::Vec2(maxX, maxY)};
}

hf::Vec3 TargetPointView::ActualPosition(hf::Vec3 position) const {
    hf::UiRect zone = Zone();
    // Only x and y are held in the zone; z passes through unchanged.
    return {std::clamp(position.x, zone.min.x, zone.max.x), std::clamp(position.y, zone.min.y, zone.max.y),
            position.z};
}

hf::UiRect TargetPointView::Bounds() const {
    hf::UiRect bounds;
    // Starts as a single point at the object's position, so the result is valid even if neither
    // part has a rectangle.
    bounds.min = bounds.max = hf::Vec2(Object().Position());
    // The distance label is included because it may reach beyond the object's own rectangle.
    for (hf::SceneObject* part : {&Object(), &_distance->Object()})
        if (auto* rect = part->GetComponent<hf::RectTransform>()) {
            hf::UiRect r = rect->WorldRect();
            bounds = {glm::min(bounds.min, r.min), glm::max(bounds.max, r.max)};
        }
    return bounds;
}

void TargetPointView::SetPosition(hf::Vec3 position) {
    // Clamped before the lift below, so a pointer without its arrow can stand up to `_size` above
    // the zone's top edge.
    hf::Vec3 clamped = ActualPosition(position);
    // Over a target in view the pointer floats above it instead of covering it.
    if (!_arrow->ActiveSelf()) clamped.y += _size;
    RectPlacement::SetPosition(Object(), clamped);
}

void TargetPointView::OnUpdatePosition(hf::Vec3 position) {
    SetPosition(position);
}

void TargetPointView::OnUpdateRotation(hf::Quat rotation) {
    // Unscaled time keeps the arrow turning while the game's time is stopped. At a speed of 5 and
    // a frame of 0.02 s the step is 0.1, a tenth of the remaining turn; the limit of 1 keeps a
    // long frame from turning past the target.
    float step = std::clamp(GetTime().unscaledDeltaTime * rotationSpeed, 0.f, 1.f);
    _arrow->SetLocalRotation(glm::slerp(_arrow->LocalRotation(), rotation, step));
}

void TargetPointView::OnShow() {
    // Repeated show events do not start the tween again.
    if (_isShown) return;
    _isShown = true;
    if (auto* tweens = GetRuntime().FindModule<hf::TweenModule>())
        tweens->ScaleTo(Object(), hf::Vec3(1), ShowTime);
}

void TargetPointView::OnHide() {
    if (!_isShown) return;
    _isShown = false;
    // Shrinks to nothing but leaves the object active, so a later show event can scale it back up.
    if (auto* tweens = GetRuntime().FindModule<hf::TweenModule>())
        tweens->ScaleTo(Object(), hf::Vec3(0), ShowTime);
}

}  // namespace hive
