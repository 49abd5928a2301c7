/*
 * Ties canvases to the UI module and works out what layout and input need from the object tree. A
 * canvas registers while enabled and caches its place in the tree until the hierarchy stamp moves.
 * For a root canvas, `DriveRoot` turns the screen size and the scaler's factor into a rectangle
 * and a transform. Canvas groups are not cached: each query climbs from the object to the root.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace hf {

void Canvas::Describe(Fields& fields) {
    fields.Optional("mode", _mode);
    fields.Optional("sortOrder", _sortOrder);
    fields.Optional("planeDistance", _planeDistance);
}

void Canvas::OnEnabled() {
    if (auto* ui = GetRuntime().FindModule<UiModule>()) ui->AddCanvas(*this);
}

void Canvas::OnDisabled() {
    if (auto* ui = GetRuntime().FindModule<UiModule>()) ui->RemoveCanvas(*this);
}

void Canvas::Refresh() const {
    uint64_t stamp = Object().HierarchyStamp();
    // The stamp covers ancestors too, so a canvas or rect added higher up also renews the cache.
    if (stamp == _rootStamp) return;
    SceneObject* p = Object().Parent();
    // Starts at the parent, since the search includes its starting object and would find this
    // canvas itself. A disabled canvas above still counts.
    _isRoot = !p || !p->GetComponentInParent<Canvas>();
    _hasParentRect = p && p->GetComponent<RectTransform>();
    _rect = Object().GetComponent<RectTransform>();
    _rootStamp = stamp;
}

bool Canvas::IsRoot() const {
    Refresh();
    return _isRoot;
}

RectTransform* Canvas::Rect() const {
    Refresh();
    return _rect;
}

bool Canvas::HasParentRect() const {
    Refresh();
    return _hasParentRect;
}

// Worked out on each call, because the scaler's enabled flag and the screen size do not move the
// hierarchy stamp.
float Canvas::ScaleFactor() const {
    auto* scaler = Object().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    Vec2 screen{1080, 2360};
    if (auto* ui = GetRuntime().FindModule<UiModule>()) screen = ui->ScreenUnits();
    return scaler->ScaleFor(screen);
}

void Canvas::DriveRoot(RectTransform& rect, Vec2 screenUnits) {
    float s = ScaleFactor();
    // Size and scale cancel out on screen: 1080 x 2360 units with factor 2 give a 540 x 1180
    // rectangle, drawn at scale 2 around (540, 1180).
    Vec2 size = screenUnits / s;
    rect._anchorMin = rect._anchorMax = rect._pivot = Vec2(0.5f);
    rect._sizeDelta = size;
    rect._anchoredPosition = Vec2(0);
    rect._rect = {-size * 0.5f, size * 0.5f};
    Vec3 pos(screenUnits * 0.5f, 0);
    if (_mode == CanvasMode::Camera) pos.z = _planeDistance;
    // Written only when different, as each setter takes a new stamp and dirties matrices even for
    // an equal value.
    if (Object().LocalPosition() != pos) Object().SetLocalPosition(pos);
    if (Object().LocalScale() != Vec3(s, s, 1)) Object().SetLocalScale({s, s, 1});
    if (Object().LocalRotation() != Quat(1, 0, 0, 0)) Object().SetLocalRotation(Quat(1, 0, 0, 0));
    rect._written = Vec2(pos);
    rect._hasWritten = false;
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("referenceResolution", _referenceResolution);
    fields.Optional("matchWidthOrHeight", _matchWidthOrHeight);
}

// Blends the two ratios as logarithms, so doubling one axis and halving the other cancel out at
// 0.5. Screen 2000 x 1000 against reference 1000 x 1000 gives w = 1 and h = 0: factor 2 at match
// 0, about 1.41 at 0.5, and 1 at match 1.
float CanvasScaler::ScaleFor(Vec2 screen) const {
    float w = std::log2(screen.x / std::max(1.f, _referenceResolution.x));
    float h = std::log2(screen.y / std::max(1.f, _referenceResolution.y));
    return std::exp2(w + (h - w) * Clamp01(_matchWidthOrHeight));
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
    fields.Optional("ignoreParentGroups", _ignoreParentGroups);
}

namespace {
// Visits enabled groups from the object upwards until `f` returns false. A group that ignores its
// parents is still applied itself, then ends the walk; a disabled one is skipped along with that
// flag.
template <class F>
void ForGroups(const SceneObject& object, F&& f) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!f(*g)) return;
            if (g->IgnoreParentGroups()) return;
        }
}
}  // namespace

// Multiplies along the chain: 0.5 under 0.5 gives 0.25, and no groups give 1.
float CanvasGroup::AlphaAt(const SceneObject& object) {
    float a = 1;
    ForGroups(object, [&](CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool yes = true;
    // The assignment is also the return value, so the first group that says no both sets the
    // answer and stops the walk.
    ForGroups(object, [&](CanvasGroup& g) { return yes = g.Interactable(); });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool yes = true;
    ForGroups(object, [&](CanvasGroup& g) { return yes = g.BlocksRaycasts(); });
    return yes;
}

}  // namespace hf
