#pragma once
// Curves over time, evaluated at run time (flights, arcs, blends, presentations, window motion).
#include <string_view>
#include <vector>

namespace hf {

/// A piecewise cubic Hermite curve; outside its keys it holds the end values.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve Constant(float value);
    /// One of "Linear", "EaseInOut", "EaseIn", "EaseOut", "Constant0", "Constant1", "BackOut", "Bump";
    /// returns false for other names.
    static bool TryNamed(std::string_view name, Curve& out);
    /// Keys given as time and value only get tangents that follow their neighbours.
    static Curve FromPoints(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float Duration() const { return _keys.empty() ? 0.f : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace hf
