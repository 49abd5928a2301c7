#pragma once
// Pictures of what was drawn: the default framebuffer read back and written as PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace hf {

/// Pixels read back from the screen, RGBA, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Reads the default framebuffer of the current GL context (`width` by `height` from the bottom left).
/// Throws `PlatformError` without a context.
Picture ReadScreen(int width, int height);
/// Writes a picture as PNG; throws `PlatformError` when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace hf
