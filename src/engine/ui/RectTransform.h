#pragma once
// The rectangle of an interface object inside its parent's rectangle: anchors, pivot, position and size.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace hf {

class Canvas;
class LayoutGroup;

/// Places an interface object: its anchors are fractions of the parent's rectangle, its pivot a fraction
/// of its own, and its object's local position is the pivot's place in the parent. Layout is resolved
/// lazily; every read of a rectangle resolves the pending anchors and layouts above it first.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnObjectChanged() override {
        if (!_placing) MarkLayoutChanged();
    }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition();
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v) { SetMarked(_anchorMin, v); }
    void SetAnchorMax(Vec2 v) { SetMarked(_anchorMax, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min, _anchorMax = max;
        MarkLayoutChanged();
    }
    void SetPivot(Vec2 v) { SetMarked(_pivot, v); }
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v) { SetMarked(_sizeDelta, v); }
    /// Sets the size along both axes whatever the anchors (the size delta absorbs the anchor spread).
    void SetSize(Vec2 size);
    /// Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    /// The rectangle in the object's own space (the pivot is the origin), after resolving the layout.
    UiRect Rect();
    Vec2 Size() { return Rect().Size(); }
    /// The four corners in world space (screen units on overlay canvases): bottom left, top left, top
    /// right, bottom right.
    void WorldCorners(Vec3 out[4]);
    /// The axis-aligned bounds of the world corners.
    UiRect WorldRect();
    /// A world point (screen units on an overlay canvas) in this rectangle's own space.
    Vec2 WorldToLocal(Vec2 world);
    bool ContainsWorldPoint(Vec2 world);

    /// The rectangle transform of the parent object, or null.
    RectTransform* ParentRect() const;
    /// The nearest canvas at or above this object.
    Canvas* GetCanvas() const;

    /// Resolves the anchors and layouts from the top of this hierarchy down to this object.
    void ResolvePath();
    /// Resolves this object and everything below it (the module does it for each canvas every frame).
    /// A tree that has settled, and in which nothing that the layout reads has changed since, is left as
    /// it is: resolving it again would write what it holds.
    void ResolveTree();
    /// The same, when the caller knows whether a parent rectangle places this one.
    void ResolveTree(bool hasParentRect);
    /// Records that something the layout of this object's tree reads may have changed: on this object and
    /// every one above it that a rectangle places. Setters, object changes and the layout's own writes of
    /// a new value call it.
    void MarkLayoutChanged();
    /// Asks the processor to fetch, ahead of `ResolveTree`, the memory that it reads at `stage` (0 this
    /// component, 1 the tree's slots, 2 its objects and components); changes nothing.
    void PrefetchTree(int stage) const;

    // Used by layout groups and canvases.
    /// Computes the rectangle from the parent's, and writes the pivot's place as the local position.
    void ApplyParent(const UiRect* parentRect);
    /// The rectangle as last resolved, without resolving.
    const UiRect& CachedRect() const { return _rect; }
    /// Whether a layout group of the parent places this object.
    bool DrivenByLayout() const;

private:
    /// Sets one of the rectangle's settings and marks the layout changed.
    template <class T>
    void SetMarked(T& field, T value) {
        field = value;
        MarkLayoutChanged();
    }
    friend class Canvas;
    friend class LayoutGroup;
    friend class UiModule;
    /// `ResolveTree`, with this object's hierarchy stamp and the screen known.
    void ResolveTree(bool hasParentRect, uint64_t stamp, Vec2 screenUnits);
    /// Whether the last resolve from here left the tree as a resolve now would leave it.
    bool LayoutSettled(bool hasParentRect, uint64_t stamp, Vec2 screenUnits) const;
    /// Resolves the tree from here whether or not it has settled.
    void Relayout(bool hasParentRect, uint64_t stamp, Vec2 screenUnits);
    /// Asks ahead for what `LayoutSettled` reads of this component.
    void PrefetchSettled() const;
    /// What the layout writes of one rectangle transform, to tell whether a write changed it.
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        UiRect rect;
        Vec2 parentMin, parentSize, written;
        bool hasWritten;
    };
    Placement CurrentPlacement() const;
    /// Calls `MarkLayoutChanged` when the placement is no longer `before`, bit for bit.
    void MarkIfMoved(const Placement& before);
    /// What the frame's layout found on one object of the tree below a root, valid while the object's
    /// hierarchy stamp stays: that stamp grows when the object or one above it gains or loses a component
    /// or moves, and a new object at a freed address starts with a greater one.
    struct TreeSlot {
        const SceneObject* object = nullptr;
        uint64_t stamp = 0;
        RectTransform* rect = nullptr;
        // The slots of the object's children, next to one another (only when `rect` is set).
        uint32_t first = 0, count = 0;
        // Where the object's list of children lay when the slots were made: fetched ahead as an address
        // only, since the list may have moved.
        const void* children = nullptr;
    };
    /// Places a root: a screen canvas fills the screen, anything else keeps its own size.
    void ApplyRoot(Canvas* canvas);
    void ArrangeChildren();
    /// The same, with this object's hierarchy stamp known, so that its layout groups need no search.
    void ArrangeChildren(uint64_t stamp);
    /// Whether the slots still match the objects, their children and their components.
    bool TreeSlotsHold() const;
    void RebuildTreeSlots(uint64_t stamp);
    void ResolveSlot(const TreeSlot& slot);
    /// The first enabled layout group of this object, the components being the same as at `stamp`.
    LayoutGroup* ActiveLayout(uint64_t stamp);
    Vec2 AnchorReference(const UiRect& parentRect) const;

    // Cleared when a resolve from here begins; any change below raises it again (see `MarkLayoutChanged`).
    // With it down, the tree has settled as long as the rest of what the last resolve read holds: the
    // hierarchy above, whether a parent rectangle places this one and, on screen canvases, the screen and
    // this object's own transform, which the canvas sets.
    bool _layoutDirty = true;
    bool _settledHasParentRect = false;
    // The layout is writing the object's position, which it does not need to hear of.
    bool _placing = false;
    Vec2 _settledScreen{0};
    uint64_t _settledStamp = 0;
    uint64_t _settledTransform = 0;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _anchoredPosition{0}, _sizeDelta{100};
    UiRect _rect;
    Vec2 _parentMin{0}, _parentSize{0};
    Vec2 _written{0};
    bool _hasWritten = false;
    // This object's layout groups as of `_layoutStamp`: none, one, or several (then searched). Next to
    // the fields above, which the frame's layout reads with them.
    bool _severalLayouts = false;
    uint64_t _layoutStamp = 0;
    LayoutGroup* _layout = nullptr;
    // The tree below this object, breadth first, when the frame lays it out from here.
    std::vector<TreeSlot> _treeSlots;
    // The object's own canvas, found with the slots.
    Canvas* _rootCanvas = nullptr;
};

}  // namespace hf
