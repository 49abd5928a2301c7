#pragma once
// The screen-aspect scale of window panels.
#include "engine/platform/TouchInput.h"

namespace hive::ScreenExtensions {

/// (width / height) / (1080 / 2360): 1 on a 1080 x 2360 portrait screen, more on wider ones.
inline float GetScaleMult(const hf::ScreenMetrics& screen) {
    return (static_cast<float>(screen.pixelWidth) / static_cast<float>(screen.pixelHeight)) / 0.45762712f;
}

}  // namespace hive::ScreenExtensions
