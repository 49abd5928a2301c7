#pragma once
// A hidden window with a GL ES 3 context, for drawing the interface without a display and saving it.
#include <filesystem>
#include <memory>
#include <vector>

namespace hf::test {

/// A framebuffer of `width` x `height` pixels in a hidden window's GL ES 3.0 context, bound for drawing;
/// with SDL_VIDEODRIVER=offscreen it needs no display.
class OffscreenContext {
public:
    /// Null when no context can be made here (the reason is logged as a warning).
    static std::unique_ptr<OffscreenContext> Open(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Clear(float r, float g, float b);
    /// The drawn pixels, RGBA rows from the top.
    std::vector<uint8_t> ReadPixels() const;
    /// Saves the drawn pixels as PNG; throws on failure.
    void SavePng(const std::filesystem::path& file) const;

private:
    OffscreenContext() = default;
    unsigned _framebuffer = 0, _colour = 0;
    int _width = 0, _height = 0;
};

}  // namespace hf::test
