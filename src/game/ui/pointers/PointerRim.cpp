#include "game/ui/pointers/PointerRim.h"

#include <algorithm>
#include <cmath>

namespace hive {
namespace {

// Rounds of pushing neighbours apart; a handful of pointers settles in far fewer.
constexpr int SpreadRounds = 48;
constexpr int SearchSteps = 24;

}  // namespace

float PointerRim::Length() const {
    hf::Vec2 size = _max - _min;
    return 2 * (size.x + size.y);
}

float PointerRim::PlaceOf(hf::Vec2 point) const {
    hf::Vec2 size = _max - _min;
    hf::Vec2 p = glm::clamp(point, _min, _max) - _min;
    // The side it lies nearest to; a point inside is taken out to that side.
    float bottom = p.y, right = size.x - p.x, top = size.y - p.y, left = p.x;
    float nearest = std::min({bottom, right, top, left});
    if (nearest == bottom) return p.x;
    if (nearest == right) return size.x + p.y;
    if (nearest == top) return size.x + size.y + (size.x - p.x);
    return 2 * size.x + size.y + (size.y - p.y);
}

hf::Vec2 PointerRim::PointAt(float place) const {
    hf::Vec2 size = _max - _min;
    float length = Length();
    if (length <= 0) return _min;
    float t = std::fmod(place, length);
    if (t < 0) t += length;
    if (t <= size.x) return _min + hf::Vec2(t, 0);
    t -= size.x;
    if (t <= size.y) return _min + hf::Vec2(size.x, t);
    t -= size.y;
    if (t <= size.x) return _min + hf::Vec2(size.x - t, size.y);
    t -= size.x;
    return _min + hf::Vec2(0, size.y - std::min(t, size.y));
}

bool PointerRim::Overlap(float a, float b, hf::Vec2 footprint) const {
    hf::Vec2 d = glm::abs(PointAt(a) - PointAt(b));
    return d.x < footprint.x && d.y < footprint.y;
}

void PointerRim::Spread(std::vector<float>& places, hf::Vec2 footprint) const {
    const size_t n = places.size();
    if (n < 2) return;
    // Two places this far apart along the rim are apart on the screen, also round a corner.
    const float apart = footprint.x + footprint.y;
    if (apart * static_cast<float>(n) > Length()) return;
    // The least that `a` and `b` must move apart, each by half of it, to stand clear (`split`), or `b`
    // alone.
    auto push = [&](float a, float b, bool split) {
        float low = 0, high = apart;
        for (int i = 0; i < SearchSteps; ++i) {
            float mid = (low + high) / 2;
            bool clear =
                split ? !Overlap(a - mid / 2, b + mid / 2, footprint) : !Overlap(a, b + mid, footprint);
            (clear ? high : low) = mid;
        }
        return high;
    };
    for (int round = 0; round < SpreadRounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            if (!Overlap(places[i], places[i + 1], footprint)) continue;
            float by = push(places[i], places[i + 1], true);
            places[i] -= by / 2;
            places[i + 1] += by / 2;
            moved = true;
        }
        if (!moved) return;
    }
    // What is left after the rounds goes onto the later of each pair, which clears every pair.
    for (size_t i = 0; i + 1 < n; ++i)
        if (Overlap(places[i], places[i + 1], footprint))
            places[i + 1] += push(places[i], places[i + 1], false);
}

}  // namespace hive
