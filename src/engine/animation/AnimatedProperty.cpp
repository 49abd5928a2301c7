/*
 * Turns a property name from a clip track into an object that reads and writes that property as
 * one to four floats. BindProperty matches the fixed names first and passes a Type.field name on
 * to BindField, which looks the field up in the descriptions of the target's components. The
 * result refers to its target without a check of its own in Read, so a caller asks Alive first.
 * EulerTurns and TransformPartOf also serve the animator, which handles the transform parts
 * without a bound object.
 */
#include "engine/animation/AnimatedProperty.h"

#include <bit>
#include <cstdint>

#include "engine/assets/Fields.h"

namespace hf {

namespace {

// One of the three local transform parts. Each write also records what the transform then holds,
// and ReadWritten gives that back, so a caller that sees Version move can tell its own write from
// someone else's.
class TransformProperty : public AnimatedProperty {
public:
    enum class Part { Position, Rotation, Scale };
    TransformProperty(SceneObject& target, Part part) : _target(&target), _part(part) {}
    int Count() const override { return 3; }
    Source ChannelSource() const override { return Source::Vector; }
    bool Angular() const override { return _part == Part::Rotation; }
    bool Alive() const override { return _target && !_target->IsDestroyed(); }
    void Read(float* out) const override {
        Vec3 v = _part == Part::Position   ? _target->LocalPosition()
                 : _part == Part::Rotation ? _target->LocalEulerAngles()
                                           : _target->LocalScale();
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
    }
    void Write(const float* in) override {
        Vec3 v(in[0], in[1], in[2]);
        if (_part == Part::Position) {
            _target->SetLocalPosition(v);
            _written = v;
        } else if (_part == Part::Rotation) {
            _target->SetLocalRotation(_turns.Of(v));
            // Kept as the quaternion the object now holds; the conversion back to Euler angles
            // waits until ReadWritten is called.
            _writtenRotation = _target->LocalRotation();
        } else {
            _target->SetLocalScale(v);
            _written = v;
        }
    }
    // The stamp belongs to the whole local transform, so a write to another part may move it too.
    // A moved stamp calls for a comparison of values; it does not prove that this part changed.
    uint64_t Version() const override { return _target->LocalTransformStamp(); }
    void ReadWritten(float* out) const override {
        Vec3 v = _part == Part::Rotation ? EulerFromQuat(_writtenRotation) : _written;
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
    }

private:
    Ref<SceneObject> _target;
    Part _part;
    Vec3 _written{0};
    Quat _writtenRotation{1, 0, 0, 0};
    EulerTurns _turns;
};

// The object's own active flag as one stepped channel, 1 for on and 0 for off. It reports no
// version, so a caller has to read the value to notice a change.
class ActiveProperty : public AnimatedProperty {
public:
    explicit ActiveProperty(SceneObject& target) : _target(&target) {}
    int Count() const override { return 1; }
    Source ChannelSource() const override { return Source::Single; }
    bool Stepped() const override { return true; }
    bool Alive() const override { return _target && !_target->IsDestroyed(); }
    void Read(float* out) const override { out[0] = _target->ActiveSelf() ? 1.f : 0.f; }
    void Write(const float* in) override {
        bool active = in[0] > 0.5f;
        // Poses write the flag again and again, so only a real change is passed on; switching an
        // object may run hooks.
        if (_target->ActiveSelf() != active) _target->SetActive(active);
    }
    bool WriteRunsHooks() const override { return true; }

private:
    Ref<SceneObject> _target;
};

/// A float, flag, colour or vector field of a component, written in place through its description.
class FieldProperty : public AnimatedProperty {
public:
    enum class Kind { Float, Double, Bool, Colour, Vec2, Vec3, Vec4 };
    // The value pointer reaches into the owner's memory, at the field its description named. Only
    // _owner can tell whether that memory still stands, so Alive has to hold before Read or Write.
    FieldProperty(Component& owner, void* value, Kind kind) : _owner(&owner), _value(value), _kind(kind) {}
    int Count() const override {
        switch (_kind) {
            case Kind::Colour:
            case Kind::Vec4:
                return 4;
            case Kind::Vec3:
                return 3;
            case Kind::Vec2:
                return 2;
            default:
                return 1;
        }
    }
    Source ChannelSource() const override {
        // Colour and Vec4 both have four channels, so the count alone cannot choose between the r,
        // g, b, a curves and the x, y, z, w curves.
        if (_kind == Kind::Colour) return Source::Colour;
        return Count() == 1 ? Source::Single : Source::Vector;
    }
    bool Stepped() const override { return _kind == Kind::Bool; }
    bool Alive() const override { return _owner && !_owner->IsDestroyed(); }
    void Read(float* out) const override {
        switch (_kind) {
            case Kind::Float:
                out[0] = *static_cast<float*>(_value);
                break;
            case Kind::Double:
                // Channels are floats, so a double is rounded to float precision here and keeps no
                // more than that when the value is written back.
                out[0] = static_cast<float>(*static_cast<double*>(_value));
                break;
            case Kind::Bool:
                out[0] = *static_cast<bool*>(_value) ? 1.f : 0.f;
                break;
            case Kind::Colour: {
                auto& c = *static_cast<Color*>(_value);
                out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
                break;
            }
            case Kind::Vec2:
                Copy(*static_cast<Vec2*>(_value), out);
                break;
            case Kind::Vec3:
                Copy(*static_cast<Vec3*>(_value), out);
                break;
            case Kind::Vec4:
                Copy(*static_cast<Vec4*>(_value), out);
                break;
        }
    }
    void Write(const float* in) override {
        switch (_kind) {
            case Kind::Float:
                *static_cast<float*>(_value) = in[0];
                break;
            case Kind::Double:
                *static_cast<double*>(_value) = in[0];
                break;
            case Kind::Bool:
                *static_cast<bool*>(_value) = in[0] > 0.5f;
                break;
            case Kind::Colour:
                *static_cast<Color*>(_value) = Color(in[0], in[1], in[2], in[3]);
                break;
            case Kind::Vec2:
                Paste(in, *static_cast<Vec2*>(_value));
                break;
            case Kind::Vec3:
                Paste(in, *static_cast<Vec3*>(_value));
                break;
            case Kind::Vec4:
                Paste(in, *static_cast<Vec4*>(_value));
                break;
        }
        // Written in place, past the setters: those who read the field are told as the setters would.
        if (Component* owner = _owner.TryGet()) owner->Object().ReportChange();
    }

private:
    template <class V>
    static void Copy(const V& v, float* out) {
        for (int i = 0; i < V::length(); ++i) out[i] = v[i];
    }
    template <class V>
    static void Paste(const float* in, V& v) {
        for (int i = 0; i < V::length(); ++i) v[i] = in[i];
    }

    Ref<Component> _owner;
    void* _value;
    Kind _kind;
};

// Splits at the first dot: Image.color gives the type Image and the field color, and a further dot
// would stay in the field name. BindProperty has already made sure of text on both sides. The
// first living component of that type decides; a second one of the same type is not tried, even
// when the first lacks the field.
std::unique_ptr<AnimatedProperty> BindField(SceneObject& target, const std::string& property) {
    size_t dot = property.find('.');
    std::string typeName = property.substr(0, dot);
    std::string fieldName = property.substr(dot + 1);
    for (auto& c : target.Components()) {
        if (c->IsDestroyed() || c->TypeName() != typeName) continue;
        Fields fields;
        c->Describe(fields);
        // The entry carries the address of the field in this very component, which FieldProperty
        // goes on using after the Fields object is gone.
        const Fields::Entry* entry = fields.Find(fieldName);
        if (!entry) throw ArgumentError(typeName + " has no field " + fieldName);
        // The exact type decides and nothing is converted, so an int field, for instance, ends in
        // the error below.
        const std::type_index type = entry->ops->type;
        FieldProperty::Kind kind;
        if (type == typeid(float))
            kind = FieldProperty::Kind::Float;
        else if (type == typeid(double))
            kind = FieldProperty::Kind::Double;
        else if (type == typeid(bool))
            kind = FieldProperty::Kind::Bool;
        else if (type == typeid(Color))
            kind = FieldProperty::Kind::Colour;
        else if (type == typeid(Vec2))
            kind = FieldProperty::Kind::Vec2;
        else if (type == typeid(Vec3))
            kind = FieldProperty::Kind::Vec3;
        else if (type == typeid(Vec4))
            kind = FieldProperty::Kind::Vec4;
        else
            throw ArgumentError(property + " is not a number, flag, colour or vector");
        return std::make_unique<FieldProperty>(*c, entry->value, kind);
    }
    throw ArgumentError("object " + target.Name() + " has no " + typeName);
}

}  // namespace

// Each axis keeps its own turn, computed again only when its angle changes. When a clip swings y
// alone, the x and z turns are computed once, and each later call costs one angleAxis and the two
// products.
Quat EulerTurns::Of(Vec3 d) {
    for (int i = 0; i < 3; ++i) {
        // Comparing bits keeps 0 and -0 apart and lets a repeated NaN count as the same angle,
        // which == would not. The have flag is needed because angle starts at 0: a first angle of
        // 0 would otherwise match before its turn was computed.
        if (have[i] && std::bit_cast<uint32_t>(d[i]) == std::bit_cast<uint32_t>(angle[i])) continue;
        static constexpr Vec3 axes[3] = {axis::Right, axis::Up, axis::Forward};
        turn[i] = glm::angleAxis(d[i] * Deg2Rad, axes[i]);
        angle[i] = d[i];
        have[i] = true;
    }
    // Applied z, then x, then y: the last applied stands leftmost.
    return turn[1] * turn[0] * turn[2];
}

// Names match exactly, case included. None covers active, component fields and unknown names
// alike, so those are left for BindProperty to judge.
TransformPart TransformPartOf(const std::string& property) {
    if (property == "position") return TransformPart::Position;
    if (property == "rotation") return TransformPart::Rotation;
    if (property == "scale") return TransformPart::Scale;
    return TransformPart::None;
}

std::unique_ptr<AnimatedProperty> BindProperty(SceneObject& target, const std::string& property) {
    using Part = TransformProperty::Part;
    if (property == "position") return std::make_unique<TransformProperty>(target, Part::Position);
    if (property == "rotation") return std::make_unique<TransformProperty>(target, Part::Rotation);
    if (property == "scale") return std::make_unique<TransformProperty>(target, Part::Scale);
    if (property == "active") return std::make_unique<ActiveProperty>(target);
    size_t dot = property.find('.');
    // Refuses a name without a dot, and one with an empty half such as ".color" or "Image.", so
    // that BindField gets two names to look up.
    if (dot == std::string::npos || dot == 0 || dot + 1 == property.size())
        throw ArgumentError("unknown property \"" + property +
                            "\" (position, rotation, scale, active or Type.field)");
    return BindField(target, property);
}

}  // namespace hf
