#pragma once
// The interface toolkit's part of the frame: touches to pointer events, layout, and drawing of canvases.
#include <memory>
#include <vector>

#include "engine/platform/TouchInput.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiRect.h"

namespace hf {

class Canvas;
class ComponentRegistry;
class Graphic;
class UiRenderer;

/// One graphic in drawing order, with what its ancestors say about it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    /// The clip of the masks above it, in world units; only when `clipped`.
    UiRect clip;
    bool clipped = false;
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// Where the interface draws: the window's pixels and, for camera and world canvases, the camera.
struct UiDrawTarget {
    int pixelWidth = 1080;
    int pixelHeight = 2360;
    /// The camera's view-projection, for world canvases.
    Mat4 viewProjection{1};
};

/// Dispatches the frame's touches at step 1 (after the touch module), resolves layouts at step 8, and
/// draws every canvas in sort order when the renderer calls `Draw`.
class UiModule : public RuntimeModule {
public:
    explicit UiModule(Runtime& runtime);
    ~UiModule() override;

    Runtime& GetRuntime() const { return _runtime; }
    EventSystem& Events() { return _events; }
    FontLibrary& Fonts() { return _fonts; }
    /// The game's screen in units (2360 high), from the touch module's metrics or `SetScreen`.
    Vec2 ScreenUnits() const;
    const ScreenMetrics& Screen() const;
    void SetScreen(const ScreenMetrics& screen);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Root canvases, lowest sort order first (equal orders in the order they were switched on).
    std::vector<Canvas*> CanvasesInOrder() const;
    /// Resolves the anchors and layouts of every canvas.
    void ResolveLayouts();
    /// The graphics of a root canvas in drawing order (its layout resolved first).
    std::vector<UiDrawItem> Collect(Canvas& canvas);
    /// The object of the topmost graphic that takes touches at a screen point, or null.
    SceneObject* Raycast(Vec2 screenUnits);

    /// Draws every canvas into the current GL context.
    void Draw(const UiDrawTarget& target);
    /// The draw calls of the last `Draw`.
    int LastDrawCalls() const;
    /// Frees the textures and buffers while their GL context is still current (before it goes).
    void ReleaseGraphics();

    void OnFrameBegin() override;
    void OnUpdate() override;
    void OnLayout() override;
    void OnShutdown() override;

private:
    /// The root canvases that are switched on and have a rectangle, in the order they were added; only
    /// overlay and camera canvases with `screenOnly`.
    void ListRootCanvases(std::vector<Canvas*>& out, bool screenOnly) const;

    Runtime& _runtime;
    EventSystem _events;
    FontLibrary _fonts;
    std::vector<Ref<Canvas>> _canvases;
    // The listed root canvases of the last call to `CanvasesInOrder`, and the same in drawing order.
    mutable std::vector<Canvas*> _listed;
    mutable std::vector<Canvas*> _ordered;
    std::vector<Canvas*> _layoutList;
    // Those of them whose layout has to run this frame.
    std::vector<Canvas*> _changedList;
    uint64_t _canvasSerial = 0;
    std::unique_ptr<ScreenMetrics> _screen;
    std::unique_ptr<UiRenderer> _renderer;
};

/// Registers the toolkit's component types.
void RegisterUiComponents(ComponentRegistry& registry);
/// Adds the interface module (and the keyboard queue when missing) to a runtime.
UiModule& AddUi(Runtime& runtime);

}  // namespace hf
