#pragma once
// The rim of the pointer zone, where the pointers of targets out of view stand, and the spreading of
// pointers that would cover one another along it.
#include <vector>

#include "engine/core/Math.h"

namespace hive {

/// The rim of a rectangle as a loop: a place on it is the distance from the bottom left corner, going
/// right along the bottom, up the right side, left along the top and down the left side.
class PointerRim {
public:
    PointerRim(hf::Vec2 min, hf::Vec2 max) : _min(min), _max(glm::max(min, max)) {}

    float Length() const;
    /// The place of the rim's point nearest to `point`.
    float PlaceOf(hf::Vec2 point) const;
    /// The point at `place`, taken round the loop as often as needed.
    hf::Vec2 PointAt(float place) const;

    /// Moves apart the places of pointers whose boxes of `footprint` (the same for all) would overlap, each
    /// as little as it can, so that a group spreads about where it would stand. `places` come in their
    /// order along the rim, each no further along than the next, and keep that order; a group too big for
    /// the rim stays crowded.
    void Spread(std::vector<float>& places, hf::Vec2 footprint) const;

private:
    bool Overlap(float a, float b, hf::Vec2 footprint) const;

    hf::Vec2 _min, _max;
};

}  // namespace hive
