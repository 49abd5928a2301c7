#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <bit>

#include "engine/assets/Fields.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiModule.h"

namespace hf {

namespace {
LayoutGroup* FirstEnabledLayout(const SceneObject& object) {
    return object.FindComponent<LayoutGroup>([](const LayoutGroup& g) { return g.Enabled(); });
}

Vec2 ScreenUnitsOf(const Component& c) {
    if (auto* ui = c.GetRuntime().FindModule<UiModule>()) return ui->ScreenUnits();
    return {1080, 2360};
}

// Bit for bit, so that a zero that changes its sign, or a value that stays not a number, reads as written.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool SameBits(const UiRect& a, const UiRect& b) {
    return SameBits(a.min, b.min) && SameBits(a.max, b.max);
}
}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchorMin", _anchorMin);
    fields.Optional("anchorMax", _anchorMax);
    fields.Optional("pivot", _pivot);
    fields.Optional("anchoredPosition", _anchoredPosition);
    fields.Optional("sizeDelta", _sizeDelta);
}

void RectTransform::OnCreated() {
    WatchObject();
    // The tree above gains this object.
    MarkLayoutChanged();
}

void RectTransform::MarkLayoutChanged() {
    // Every tree that holds this object is resolved from one of these, which therefore all hear of it.
    for (RectTransform* r = this; r; r = r->ParentRect()) r->_layoutDirty = true;
}

RectTransform::Placement RectTransform::CurrentPlacement() const {
    return {_anchorMin, _anchorMax, _pivot,      _anchoredPosition, _sizeDelta,
            _rect,      _parentMin, _parentSize, _written,          _hasWritten};
}

void RectTransform::MarkIfMoved(const Placement& b) {
    bool same = SameBits(b.anchorMin, _anchorMin) && SameBits(b.anchorMax, _anchorMax) &&
                SameBits(b.pivot, _pivot) && SameBits(b.anchoredPosition, _anchoredPosition) &&
                SameBits(b.sizeDelta, _sizeDelta) && SameBits(b.rect, _rect) &&
                SameBits(b.parentMin, _parentMin) && SameBits(b.parentSize, _parentSize) &&
                SameBits(b.written, _written) && b.hasWritten == _hasWritten;
    if (!same) MarkLayoutChanged();
}

Vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    Vec2 lo = parentRect.min + _anchorMin * parentRect.Size();
    Vec2 hi = parentRect.min + _anchorMax * parentRect.Size();
    return lo + (hi - lo) * _pivot;
}

Vec2 RectTransform::AnchoredPosition() {
    // A move of the object's transform by other code counts as a move of the anchored position.
    if (_hasWritten) {
        Vec2 local(Object().LocalPosition());
        if (local != _written) {
            UiRect parent{_parentMin, _parentMin + _parentSize};
            _anchoredPosition = local - AnchorReference(parent);
            _written = local;
        }
    }
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    AnchoredPosition();
    _anchoredPosition = v;
    MarkLayoutChanged();
}

void RectTransform::SetSize(Vec2 size) {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Rect().Size() : Vec2(0);
    _sizeDelta = size - (_anchorMax - _anchorMin) * parentSize;
    MarkLayoutChanged();
}

void RectTransform::Stretch() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    _sizeDelta = Vec2(0);
    _anchoredPosition = Vec2(0);
    MarkLayoutChanged();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* p = Object().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

bool RectTransform::DrivenByLayout() const {
    SceneObject* p = Object().Parent();
    if (!p || !FirstEnabledLayout(*p)) return false;
    if (auto* e = Object().GetComponent<LayoutElement>(); e && e->IgnoreLayout()) return false;
    return Object().ActiveSelf();
}

void RectTransform::ApplyRoot(Canvas* canvas) {
    const Placement before = CurrentPlacement();
    AnchoredPosition();
    if (canvas && canvas->Mode() != CanvasMode::World) {
        // The canvas may also set the rotation and the scale, which tell no watcher.
        const uint64_t transform = Object().LocalTransformStamp();
        canvas->DriveRoot(*this, ScreenUnitsOf(*this));
        if (Object().LocalTransformStamp() != transform) MarkLayoutChanged();
    } else {
        // A free root: its size delta is its size, around its own position.
        _rect = {-_pivot * _sizeDelta, (Vec2(1) - _pivot) * _sizeDelta};
    }
    MarkIfMoved(before);
}

void RectTransform::ApplyParent(const UiRect* parentRect) {
    if (!parentRect) {
        ApplyRoot(Object().GetComponent<Canvas>());
        return;
    }
    AnchoredPosition();
    Vec2 parentSize = parentRect->Size();
    Vec2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    Vec2 pivotAt = AnchorReference(*parentRect) + _anchoredPosition;
    const UiRect rect{-_pivot * size, (Vec2(1) - _pivot) * size};
    // Of what this writes, only the rectangle is read before it is written again, by the layouts of
    // later frames; the rest, the position among it, the next resolve finds as it would write it.
    if (!SameBits(rect, _rect)) MarkLayoutChanged();
    _rect = rect;
    _parentMin = parentRect->min;
    _parentSize = parentSize;
    Vec3 local = Object().LocalPosition();
    if (local.x != pivotAt.x || local.y != pivotAt.y) {
        _placing = true;
        Object().SetLocalPosition({pivotAt.x, pivotAt.y, local.z});
        _placing = false;
    }
    _written = pivotAt;
    _hasWritten = true;
}

void RectTransform::ArrangeChildren() {
    if (LayoutGroup* g = FirstEnabledLayout(Object())) g->Arrange(*this);
}

void RectTransform::ResolvePath() {
    std::vector<RectTransform*> chain{this};
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) chain.push_back(p);
    RectTransform* top = chain.back();
    top->ApplyParent(nullptr);
    for (size_t i = chain.size() - 1; i > 0; --i) {
        RectTransform* parent = chain[i];
        RectTransform* child = chain[i - 1];
        // The layout places the whole row, so that a child's place follows its siblings.
        parent->ArrangeChildren();
        child->ApplyParent(&parent->_rect);
    }
}

void RectTransform::ResolveTree() {
    ResolveTree(ParentRect() != nullptr);
}

void RectTransform::ResolveTree(bool hasParentRect) {
    ResolveTree(hasParentRect, Object().HierarchyStamp(), ScreenUnitsOf(*this));
}

void RectTransform::ResolveTree(bool hasParentRect, uint64_t stamp, Vec2 screenUnits) {
    if (!LayoutSettled(hasParentRect, stamp, screenUnits)) Relayout(hasParentRect, stamp, screenUnits);
}

bool RectTransform::LayoutSettled(bool hasParentRect, uint64_t stamp, Vec2 screenUnits) const {
    // The layout is a function of what it reads, and it wrote nothing new the last time; so while none of
    // that changes, it would write nothing new again.
    if (_layoutDirty || stamp != _settledStamp || hasParentRect != _settledHasParentRect) return false;
    // Only a root is placed from outside its tree: a screen canvas by the screen, over its own transform.
    // The stamp above also holds the components, so the canvas of the last resolve is still there.
    if (hasParentRect || !_rootCanvas || _rootCanvas->Mode() == CanvasMode::World) return true;
    return SameBits(screenUnits, _settledScreen) && Object().LocalTransformStamp() == _settledTransform;
}

void RectTransform::Relayout(bool hasParentRect, uint64_t stamp, Vec2 screenUnits) {
    // Raised again by whatever this resolve writes anew, which the next one must then see.
    _layoutDirty = false;
    // Every node of a changed canvas is laid out, so the tree's rectangle transforms are kept in slots,
    // checked against the objects rather than found by searching components.
    if (_treeSlots.empty() || _treeSlots[0].stamp != stamp || !TreeSlotsHold()) RebuildTreeSlots(stamp);
    if (!hasParentRect) ApplyRoot(_rootCanvas);
    ResolveSlot(_treeSlots[0]);
    _settledHasParentRect = hasParentRect;
    _settledStamp = stamp;
    _settledScreen = screenUnits;
    _settledTransform = Object().LocalTransformStamp();
}

void RectTransform::PrefetchSettled() const {
    PrefetchBytes(&_layoutDirty, sizeof(bool));
}

void RectTransform::PrefetchTree(int stage) const {
    switch (stage) {
        case 0:
            PrefetchBytes(this, sizeof(RectTransform));
            break;
        case 1:
            PrefetchBytes(_treeSlots.data(), _treeSlots.size() * sizeof(TreeSlot));
            break;
        default:
            // The slots may name objects that are gone until they are checked, so only addresses are used.
            for (const TreeSlot& slot : _treeSlots) {
                PrefetchBytes(slot.object, sizeof(SceneObject));
                if (!slot.rect) continue;
                PrefetchBytes(slot.rect, sizeof(RectTransform));
                PrefetchBytes(slot.children, slot.count * sizeof(std::unique_ptr<SceneObject>));
            }
            break;
    }
}

bool RectTransform::TreeSlotsHold() const {
    for (const TreeSlot& slot : _treeSlots) {
        if (!slot.rect) continue;
        const auto& children = slot.object->Children();
        if (children.size() != slot.count) return false;
        for (uint32_t i = 0; i < slot.count; ++i) {
            const TreeSlot& c = _treeSlots[slot.first + i];
            const SceneObject* child = children[i].get();
            if (c.object != child || c.stamp != std::max(child->OwnHierarchyStamp(), slot.stamp))
                return false;
        }
    }
    return true;
}

void RectTransform::RebuildTreeSlots(uint64_t stamp) {
    _treeSlots.clear();
    _treeSlots.push_back({&Object(), stamp, this});
    _rootCanvas = Object().GetComponent<Canvas>();
    for (size_t i = 0; i < _treeSlots.size(); ++i) {
        if (!_treeSlots[i].rect) continue;
        const SceneObject* object = _treeSlots[i].object;
        uint64_t parentStamp = _treeSlots[i].stamp;
        _treeSlots[i].first = static_cast<uint32_t>(_treeSlots.size());
        _treeSlots[i].count = static_cast<uint32_t>(object->Children().size());
        _treeSlots[i].children = object->Children().data();
        // A child without a rectangle transform keeps its slot, so that the children still line up, but
        // nothing below it is laid out.
        for (auto& child : object->Children())
            _treeSlots.push_back({child.get(), std::max(child->OwnHierarchyStamp(), parentStamp),
                                  child->GetComponent<RectTransform>()});
    }
}

void RectTransform::ResolveSlot(const TreeSlot& slot) {
    // A layout places children only, so a leaf has none to look for.
    if (slot.count == 0) return;
    slot.rect->ArrangeChildren(slot.stamp);
    for (uint32_t i = 0; i < slot.count; ++i) {
        const TreeSlot& child = _treeSlots[slot.first + i];
        if (!child.rect) continue;
        child.rect->ApplyParent(&slot.rect->_rect);
        ResolveSlot(child);
    }
}

LayoutGroup* RectTransform::ActiveLayout(uint64_t stamp) {
    if (stamp != _layoutStamp) {
        _layout = nullptr;
        _severalLayouts = false;
        Object().ForEachComponent<LayoutGroup>([&](LayoutGroup& g) {
            if (_layout)
                _severalLayouts = true;
            else
                _layout = &g;
        });
        _layoutStamp = stamp;
    }
    if (_severalLayouts) return FirstEnabledLayout(Object());
    return _layout && _layout->Enabled() ? _layout : nullptr;
}

void RectTransform::ArrangeChildren(uint64_t stamp) {
    if (LayoutGroup* g = ActiveLayout(stamp)) g->Arrange(*this);
}

UiRect RectTransform::Rect() {
    ResolvePath();
    return _rect;
}

void RectTransform::WorldCorners(Vec3 out[4]) {
    UiRect r = Rect();
    const Mat4& m = Object().LocalToWorld();
    Vec2 c[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(c[i], 0, 1));
}

UiRect RectTransform::WorldRect() {
    Vec3 c[4];
    WorldCorners(c);
    UiRect r{Vec2(c[0]), Vec2(c[0])};
    for (auto& p : c) {
        r.min = glm::min(r.min, Vec2(p));
        r.max = glm::max(r.max, Vec2(p));
    }
    return r;
}

Vec2 RectTransform::WorldToLocal(Vec2 world) {
    ResolvePath();
    return Vec2(Object().WorldToLocal() * Vec4(world, 0, 1));
}

bool RectTransform::ContainsWorldPoint(Vec2 world) {
    return _rect.Contains(WorldToLocal(world));
}

}  // namespace hf
