/*
 * Keeps a curve as keys in time order and blends between the two keys around the asked time with
 * cubic Hermite weights. The factories differ only in the keys and tangents they supply.
 * Evaluation uses a binary search, so whatever builds a curve must leave its keys sorted.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace hf {

// The sort is stable, so keys that share a time keep their given order and form a step.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) {
    return Curve({{0, value, 0, 0}, {1, value, 0, 0}});
}

bool Curve::TryNamed(std::string_view name, Curve& out) {
    if (name == "Linear")
        out = Linear();
    else if (name == "EaseInOut")
        out = EaseInOut();
    else if (name == "EaseIn")
        out = Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    else if (name == "EaseOut")
        out = Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    else if (name == "Constant0")
        out = Constant(0);
    else if (name == "Constant1")
        out = Constant(1);
    else if (name == "BackOut")
        out = Curve({{0, 0, 4, 4}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
    else if (name == "Bump")
        out = Curve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    else
        return false;
    return true;
}

Curve Curve::FromPoints(const std::vector<std::pair<float, float>>& points) {
    std::vector<Key> keys;
    for (auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (size_t i = 0; i < keys.size(); ++i) {
        // An end key stands in for its own missing neighbour, which gives a one-sided slope:
        // points (0,0), (1,2), (2,2) get slopes 2, 1 and 0.
        const Key& prev = keys[i == 0 ? i : i - 1];
        const Key& next = keys[i + 1 < keys.size() ? i + 1 : i];
        float dt = next.time - prev.time;
        float slope = dt > 0 ? (next.value - prev.value) / dt : 0.f;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    Curve c;
    c._keys = std::move(keys);
    return c;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto it =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The two end checks above ensure that a key exists on both sides.
    const Key& b = *it;
    const Key& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. "EaseIn" at 0.5
    // gives 0.5 * 1 - 0.125 * 2 = 0.25.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace hf
