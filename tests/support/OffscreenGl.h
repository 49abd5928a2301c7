#pragma once
// A hidden window with a GL ES 3.0 context, made through SDL's offscreen driver: drawing without a display.
#include <string>

namespace hf::test {

/// Opens a hidden `width` by `height` window with a current GL ES 3.0 context; closes it when destroyed.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    /// Whether the context stands; `Why()` says what failed otherwise.
    bool Ok() const { return _context != nullptr; }
    const std::string& Why() const { return _why; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void* _window = nullptr;
    void* _context = nullptr;
    int _width, _height;
    bool _videoStarted = false;
    std::string _why;
};

}  // namespace hf::test
