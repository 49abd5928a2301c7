#pragma once
// Layout groups: they place and size the active children of their object's rectangle.
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace hf {

class RectTransform;

/// A child's wishes to the layout above it.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;
    bool IgnoreLayout() const { return _ignoreLayout; }
    /// Negative when the element states no preference.
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float h) { SetReported(_preferredHeight, h); }
    void SetPreferredWidth(float w) { SetReported(_preferredWidth, w); }

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1, _preferredHeight = -1;
};

/// The common settings of the layouts: padding (left, right, top, bottom), alignment of the children
/// inside the padded area, and whether the group sets the children's sizes.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;
    /// Places the children of `self`, whose rectangle is resolved.
    virtual void Arrange(RectTransform& self) = 0;
    /// The size the children need along with the padding.
    virtual Vec2 PreferredSize(RectTransform& self) = 0;
    float Spacing() const { return _spacing; }
    // The setters tell the rectangle transform, whose layout reads the settings.
    void SetSpacing(float spacing) { SetReported(_spacing, spacing); }
    void SetPadding(Vec4 leftRightTopBottom) { SetReported(_padding, leftRightTopBottom); }
    void SetChildAlignment(TextAnchor a) { SetReported(_childAlignment, a); }
    void SetControlChildSize(bool width, bool height) {
        _controlChildWidth = width, _controlChildHeight = height;
        ReportObjectChange();
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width, _childForceExpandHeight = height;
        ReportObjectChange();
    }

    /// The children that this group places, in sibling order.
    static std::vector<RectTransform*> LaidOutChildren(const SceneObject& object);
    /// What a child would like to measure: its layout element, its own layout, or its current size.
    static Vec2 PreferredSizeOf(RectTransform& child);

protected:
    /// Places `child` with its top left corner at `topLeft` (in the parent's rectangle space) and `size`.
    static void Place(RectTransform& child, const UiRect& parent, Vec2 topLeft, Vec2 size);

    Vec4 _padding{0};  // left, right, top, bottom
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _controlChildWidth = false, _controlChildHeight = false;
    bool _childForceExpandWidth = false, _childForceExpandHeight = false;
};

/// One line of children along x (`horizontal`) or y, from the top or the left.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Arrange(RectTransform& self) override;
    Vec2 PreferredSize(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
};

/// Children from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Children from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Children in cells of one size, row by row from the top left; `_columns` fixes the row length
/// (0: as many as fit).
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange(RectTransform& self) override;
    Vec2 PreferredSize(RectTransform& self) override;
    Vec2 CellSize() const { return _cellSize; }
    Vec2 CellSpacing() const { return _cellSpacing; }

private:
    int ColumnsFor(float width, size_t count) const;
    Vec2 _cellSize{100};
    Vec2 _cellSpacing{0};
    int _columns = 0;
};

}  // namespace hf
