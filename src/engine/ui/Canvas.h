#pragma once
// Canvases: the roots that interface objects are drawn and touched in, with their scaler and groups.
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace hf {

class RectTransform;
class UiModule;

HF_ENUM(CanvasMode, int, Overlay, Camera, World)

/// The root of an interface tree. Overlay and camera canvases fill the screen, one unit to one screen
/// unit (origin bottom left); a world canvas is a rectangle placed in the world by its transform.
/// Canvases draw and take touches in their sort order, higher above lower.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode) { SetReported(_mode, mode); }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    float PlaneDistance() const { return _planeDistance; }
    /// A canvas under another canvas draws with its root.
    bool IsRoot() const;
    /// The canvas's own rectangle transform, or null.
    RectTransform* Rect() const;
    /// Whether the parent object has a rectangle transform, which then places this canvas's.
    bool HasParentRect() const;
    /// Units of the canvas per screen unit (from its scaler; 1 without one).
    float ScaleFactor() const;
    /// Sizes and places a root screen canvas for a screen of `screenUnits`.
    void DriveRoot(RectTransform& rect, Vec2 screenUnits);
    /// The order in which canvases were enabled, to keep equal sort orders stable.
    uint64_t EnableSerial() const { return _serial; }

private:
    friend class UiModule;
    CanvasMode _mode = CanvasMode::Overlay;
    int _sortOrder = 0;
    float _planeDistance = 100;
    uint64_t _serial = 0;
    /// Asked for every canvas each frame; the answers only change when the tree above or the components
    /// of these objects change.
    void Refresh() const;
    mutable uint64_t _rootStamp = 0;
    mutable bool _isRoot = true;
    mutable bool _hasParentRect = false;
    mutable RectTransform* _rect = nullptr;
};

/// Scales a screen canvas: a reference size and how much the width or the height counts (0 width, 1
/// height). The default keeps one canvas unit equal to one screen unit.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { SetReported(_matchWidthOrHeight, match); }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    /// The scale for a screen of this many units.
    float ScaleFor(Vec2 screenUnits) const;

private:
    Vec2 _referenceResolution{1080, 2360};
    float _matchWidthOrHeight = 1;
};

/// Fades a subtree and decides whether it takes touches and whether its controls respond.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    /// The product of the alphas of the enabled groups at and above `object`.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace hf
