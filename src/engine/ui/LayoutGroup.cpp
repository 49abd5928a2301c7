/*
 * Sizes and places the children of a rectangle in a line or a grid, and works out how much room
 * such a group needs. Arranging and measuring start from the same filtered child list, so they
 * agree on which children count. Measuring recurses: a group asks PreferredSizeOf for its
 * children, which asks any nested group in turn. Arrange needs its own rectangle resolved first;
 * it hands each child to Place, which writes anchors, size and position, and the rectangle
 * transform derives the child's rectangle from these afterwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hf {

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignoreLayout", _ignoreLayout);
    fields.Optional("preferredWidth", _preferredWidth);
    fields.Optional("preferredHeight", _preferredHeight);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("spacing", _spacing);
    fields.Optional("childAlignment", _childAlignment);
    fields.Optional("controlChildWidth", _controlChildWidth);
    fields.Optional("controlChildHeight", _controlChildHeight);
    fields.Optional("childForceExpandWidth", _childForceExpandWidth);
    fields.Optional("childForceExpandHeight", _childForceExpandHeight);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren(const SceneObject& object) {
    std::vector<RectTransform*> out;
    for (auto& child : object.Children()) {
        // Only the child's own active flag is asked, so a child that is switched off gives up its
        // place and the later ones close the gap.
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

Vec2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
    Vec2 size = child.SizeDelta();
    // With split anchors the size delta is only the difference from the stretched span, so the
    // cached rectangle gives the size instead.
    if (child.AnchorMin() != child.AnchorMax()) size = child.CachedRect().Size();
    const SceneObject& o = child.Object();
    for (auto* g : o.GetComponents<LayoutGroup>())
        if (g->Enabled()) {
            size = g->PreferredSize(child);
            break;
        }
    // A layout group on the same object, even a disabled one, keeps the text from being measured.
    if (auto* t = o.GetComponent<Text>(); t && t->Enabled() && !o.GetComponent<LayoutGroup>())
        size = t->PreferredSize();
    // Comes last so that the element overrides whatever was measured, one axis at a time: a text
    // of 120 by 40 with preferred height 60 and width -1 gives 120 by 60. Zero is a valid wish.
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->PreferredWidth() >= 0) size.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) size.y = e->PreferredHeight();
    }
    return size;
}

void LayoutGroup::Place(RectTransform& child, const UiRect& parent, Vec2 topLeft, Vec2 size) {
    // Taken before any write, since MarkIfMoved compares against it. The fields are written
    // directly because the public setters mark the layout as changed even when the value is the
    // same, and the tree would then never settle.
    const RectTransform::Placement before = child.CurrentPlacement();
    child._anchorMin = child._anchorMax = Vec2(0, 1);
    child._sizeDelta = size;
    Vec2 parentTopLeft{parent.min.x, parent.max.y};
    // Converts the top left corner to the pivot's offset from the parent's top left, with y up. A
    // 100 by 40 child with a centred pivot, 10 in and 10 down, gets (10, -10) + (50, -20) = (60,
    // -30).
    child._anchoredPosition =
        topLeft - parentTopLeft + Vec2(child._pivot.x * size.x, -(1 - child._pivot.y) * size.y);
    // The layout owns the place: a stale transform write must not count as a move.
    child._written = Vec2(child.Object().LocalPosition());
    child.MarkIfMoved(before);
}

// --- linear ----------------------------------------------------------------------------------------------

void LinearLayoutGroup::Arrange(RectTransform& self) {
    UiRect rect = self.CachedRect();
    auto children = LaidOutChildren(self.Object());
    int axis = _horizontal ? 0 : 1, cross = 1 - axis;
    Vec2 inner{rect.Width() - _padding.x - _padding.y, rect.Height() - _padding.z - _padding.w};
    bool controlMain = _horizontal ? _controlChildWidth : _controlChildHeight;
    bool controlCross = _horizontal ? _controlChildHeight : _controlChildWidth;
    bool expandMain = _horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    bool expandCross = _horizontal ? _childForceExpandHeight : _childForceExpandWidth;

    std::vector<Vec2> sizes;
    float total = 0;
    for (auto* c : children) {
        Vec2 preferred = PreferredSizeOf(*c);
        Vec2 current = c->SizeDelta();
        Vec2 s = current;
        s[axis] = controlMain ? preferred[axis] : current[axis];
        // Expanding across the line works only on a controlled axis; otherwise the child keeps its
        // size delta, which Place stores back unchanged.
        s[cross] = controlCross ? (expandCross ? inner[cross] : preferred[cross]) : current[cross];
        sizes.push_back(s);
        total += s[axis];
    }
    float gaps = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
    float leftover = inner[axis] - total - gaps;
    // The spare room is split evenly on top of the preferred sizes. Three children of 100 in 400
    // with spacing 20 leave 400 - 300 - 40 = 60, so each becomes 120. Children that do not fit are
    // not shrunk.
    if (controlMain && expandMain && leftover > 0 && !children.empty()) {
        float share = leftover / static_cast<float>(children.size());
        for (auto& s : sizes) s[axis] += share;
        // The space is used up now; left as it was, the alignment below would shift the children
        // by it a second time.
        leftover = 0;
    }
    Vec2 align = AnchorFraction(_childAlignment);
    // Along the line: leftover space goes before the children by the alignment (top and left are 0).
    float mainAlign = _horizontal ? align.x : 1 - align.y;
    // When the children overflow, the line starts at the top or left edge whatever the alignment,
    // and runs out at the far end.
    float pos = std::max(0.f, leftover) * mainAlign;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        float crossAlign = _horizontal ? 1 - align.y : align.x;
        // Not clamped, unlike the main axis: a centred child of 120 in 100 gets -10 and sticks out
        // equally on both sides.
        float crossOffset = (inner[cross] - s[cross]) * crossAlign;
        Vec2 topLeft;
        if (_horizontal)
            topLeft = {rect.min.x + _padding.x + pos, rect.max.y - _padding.z - crossOffset};
        else
            topLeft = {rect.min.x + _padding.x + crossOffset, rect.max.y - _padding.z - pos};
        Place(*children[i], rect, topLeft, s);
        pos += s[axis] + _spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    auto children = LaidOutChildren(self.Object());
    int axis = _horizontal ? 0 : 1, cross = 1 - axis;
    Vec2 size{0};
    for (auto* c : children) {
        Vec2 p = PreferredSizeOf(*c);
        // Lengths add up along the line, while across it the largest child decides. With no
        // children only the padding remains.
        size[axis] += p[axis];
        size[cross] = std::max(size[cross], p[cross]);
    }
    if (!children.empty()) size[axis] += _spacing * static_cast<float>(children.size() - 1);
    return size + Vec2(_padding.x + _padding.y, _padding.z + _padding.w);
}

// --- grid ------------------------------------------------------------------------------------------------

void GridLayoutGroup::Describe(Fields& fields) {
    // The grid's gaps come from its own cell spacing; its layout does not read the shared spacing.
    LayoutGroup::Describe(fields);
    fields.Optional("cellSize", _cellSize);
    fields.Optional("cellSpacing", _cellSpacing);
    fields.Optional("columns", _columns);
}

int GridLayoutGroup::ColumnsFor(float width, size_t count) const {
    int columns = _columns;
    if (columns <= 0) {
        float inner = width - _padding.x - _padding.y;
        // A row of n cells has n - 1 gaps, so one extra gap is added to the width before dividing:
        // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps
        // rounding from losing a column that fits exactly.
        columns =
            static_cast<int>(std::floor((inner + _cellSpacing.x + 0.001f) / (_cellSize.x + _cellSpacing.x)));
    }
    columns = std::max(1, columns);
    // Never more columns than children, so that a short single row is aligned by the cells it
    // really has. The result is at least 1, even for no children, because callers divide by it.
    return std::min<int>(columns, std::max<int>(1, static_cast<int>(count)));
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    UiRect rect = self.CachedRect();
    auto children = LaidOutChildren(self.Object());
    int columns = ColumnsFor(rect.Width(), children.size());
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    int rows = static_cast<int>((children.size() + columns - 1) / columns);
    Vec2 block{columns * _cellSize.x + (columns - 1) * _cellSpacing.x,
               rows * _cellSize.y + std::max(0, rows - 1) * _cellSpacing.y};
    Vec2 inner{rect.Width() - _padding.x - _padding.y, rect.Height() - _padding.z - _padding.w};
    Vec2 align = AnchorFraction(_childAlignment);
    // The block is aligned as a whole, so an incomplete last row still starts at the block's left
    // edge.
    Vec2 offset{(inner.x - block.x) * align.x, (inner.y - block.y) * (1 - align.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Vec2 topLeft{rect.min.x + _padding.x + offset.x + col * (_cellSize.x + _cellSpacing.x),
                     rect.max.y - _padding.z - offset.y - row * (_cellSize.y + _cellSpacing.y)};
        Place(*children[i], rect, topLeft, _cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    auto children = LaidOutChildren(self.Object());
    // The wrapping follows the cached width, so the height reported here is only as current as
    // that rectangle. An empty grid still reports one cell of width, but no row height.
    int columns = ColumnsFor(self.CachedRect().Width(), children.size());
    int rows = static_cast<int>((children.size() + columns - 1) / columns);
    return {_padding.x + _padding.y + columns * _cellSize.x + (columns - 1) * _cellSpacing.x,
            _padding.z + _padding.w + rows * _cellSize.y + std::max(0, rows - 1) * _cellSpacing.y};
}

}  // namespace hf
