#pragma once
// The properties that clips write: transforms, active flags and described fields of components.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace hf {

/// Reads and writes one animated property of one object as up to four float channels.
class AnimatedProperty {
public:
    /// Which curves of a track feed the channels.
    enum class Source { Vector, Colour, Single };

    virtual ~AnimatedProperty() = default;
    virtual int Count() const = 0;
    virtual Source ChannelSource() const = 0;
    /// Degrees: blends take the shorter way round.
    virtual bool Angular() const { return false; }
    /// A flag: keys hold until the next one, and a written value above one half is true.
    virtual bool Stepped() const { return false; }
    virtual bool Alive() const = 0;
    virtual void Read(float* out) const = 0;
    virtual void Write(const float* in) = 0;
    /// Grows whenever what the property holds may have changed, whoever wrote it; 0 for a property that
    /// cannot tell.
    virtual uint64_t Version() const { return 0; }
    /// What `Read` gave right after the last `Write`, for a property with a version: it remembers enough of
    /// its last write to say so later, and the conversion is only paid for when asked.
    virtual void ReadWritten(float* out) const { Read(out); }
    /// Whether a write may run other code (hooks of objects switched on or off).
    virtual bool WriteRunsHooks() const { return false; }
};

/// The transform parts that clips key, which the animator keeps beside its own records of them.
enum class TransformPart : uint8_t { None, Position, Rotation, Scale };
/// The part that `property` names ("position", "rotation" or "scale"), or `None`.
TransformPart TransformPartOf(const std::string& property);

/// `QuatFromEuler(d)` step for step, keeping the turn about each axis while its angle stays: a clip mostly
/// keys one axis and leaves the others at rest.
struct EulerTurns {
    Quat turn[3];
    float angle[3] = {};
    bool have[3] = {};
    Quat Of(Vec3 degrees);
};

/// The property named `property` ("position", "rotation", "scale", "active" or "Type.field") of `target`;
/// throws `ArgumentError` saying why when there is none.
std::unique_ptr<AnimatedProperty> BindProperty(SceneObject& target, const std::string& property);

}  // namespace hf
