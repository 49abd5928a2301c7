#pragma once
// Draws canvases as batched textured quads from atlases of rasterised sprites and glyphs.
#include <memory>
#include <vector>

#include "engine/ui/UiModule.h"

namespace hf {

class Canvas;

/// The GL side of the interface; made on the first draw, inside a current GL ES 3 context.
class UiRenderer {
public:
    explicit UiRenderer(UiModule& ui);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Whether the context that it was made in is the current one.
    bool InCurrentContext() const;
    void Begin(const UiDrawTarget& target);
    void DrawCanvas(Canvas& canvas, const std::vector<UiDrawItem>& items);
    void End();
    /// Draw calls since the last `Begin`.
    int DrawCalls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace hf
