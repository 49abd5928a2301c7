/*
 * Finds a rumble device on the first call that needs one and keeps it open until the object is
 * destroyed. A non-null _device also means that the SDL haptic subsystem is held, so the
 * destructor releases both together.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace hf {

struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
};

Haptics::Haptics() = default;

Haptics::~Haptics() {
    if (_device) {
        SDL_HapticClose(_device->haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Haptics::Open() {
    // Set before the outcome is known, so a failed search is not repeated on every call.
    _tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Debug("haptics: none ({})", SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            _device = std::make_unique<Device>(Device{h});
            Log::Info("haptics: {}", SDL_HapticName(i) ? SDL_HapticName(i) : "rumble");
            return;
        }
        SDL_HapticClose(h);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Haptics::Available() {
    if (!_tried) Open();
    return _device != nullptr;
}

void Haptics::Vibrate(double seconds, float strength) {
    if (!Available() || seconds <= 0) return;
    // A length of 7 seconds is cut to 5 and played as 5000 ms.
    auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0, 5.0) * 1000.0);
    SDL_HapticRumblePlay(_device->haptic, std::clamp(strength, 0.f, 1.f), ms);
}

}  // namespace hf
