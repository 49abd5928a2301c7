#pragma once
// A sound to play with some variety: one of its clips, at a volume and pitch drawn from their ranges.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"

namespace hive {

struct SoundPreset {
    std::vector<hf::AssetRef<hf::AudioClip>> AudioClips;
    hf::Vec2 VolumeClamps{1, 1};
    hf::Vec2 PitchClamps{1, 1};

    void Describe(hf::Fields& f) {
        f.Required("AudioClips", AudioClips);
        f.Optional("VolumeClamps", VolumeClamps);
        f.Optional("PitchClamps", PitchClamps);
    }
};

/// The presets that callers play themselves.
struct GameSoundsCollection {
    SoundPreset MediumExplose;
    SoundPreset ThrowItem;
    SoundPreset Hits;

    void Describe(hf::Fields& f) {
        f.Required("MediumExplose", MediumExplose);
        f.Required("ThrowItem", ThrowItem);
        f.Required("Hits", Hits);
    }
};

}  // namespace hive
