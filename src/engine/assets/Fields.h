#pragma once
// Field descriptions: a component or record lists its fields, actions and injected method once, and that
// one description serves loading, copying, checking, binding and injection.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/inject/Resolver.h"
#include "engine/scene/SceneObject.h"

namespace hf {

class AssetStore;
class Fields;

/// What reading a field may need: the store for nested assets, and the object it stands on for paths.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual AssetStore& Store() = 0;
    /// The object whose component is being read, or null for data assets.
    virtual SceneObject* CurrentObject() = 0;
    using RefSetter = bool (*)(SceneObject* target, void* ref);
    /// Resolves `path` against the current object once the whole file is read.
    virtual void DeferReference(const std::string& path, const std::string& key, void* ref,
                                RefSetter setter) = 0;
    using ActionSetter = std::function<bool(SceneObject* target, std::string& error)>;
    virtual void DeferAction(const std::string& path, const std::string& key, ActionSetter setter) = 0;
};

/// What copying needs: the copies of objects and components inside the copied tree.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// The copy of a tracked object inside the tree, or null when it stands outside.
    virtual Tracked* MapTarget(const LifeToken* original) = 0;
};

/// How one C++ type is read from a file and copied. Specialise for new field types.
template <class T, class Enable = void>
struct FieldCodec;

/// The type-erased operations of one field type.
struct FieldOps {
    void (*read)(const DataNode&, void*, LoadContext&);
    void (*copy)(const void*, void*, CopyContext&);
    std::type_index type;  // the C++ type of the field, for code that writes fields it finds by name
};

template <class T>
const FieldOps& OpsOf() {
    static const FieldOps ops{
        [](const DataNode& n, void* p, LoadContext& c) { FieldCodec<T>::Read(n, *static_cast<T*>(p), c); },
        [](const void* s, void* d, CopyContext& c) {
            FieldCodec<T>::Copy(*static_cast<const T*>(s), *static_cast<T*>(d), c);
        },
        typeid(T)};
    return ops;
}

/// An argument that a bound action passes to its method.
struct ActionArg {
    enum class Kind { None, Int, Float, Bool, String } kind = Kind::None;
    int64_t i = 0;
    double f = 0;
    bool b = false;
    std::string s;
};

/// The collected description of one component or record.
class Fields {
public:
    struct Entry {
        const char* key;
        bool required;
        const FieldOps* ops;
        void* value;
    };
    struct ActionEntry {
        const char* name;
        ActionArg::Kind argument;
        std::function<void(const ActionArg&)> call;
    };

    template <class T>
    Fields& Required(const char* key, T& value) {
        _entries.push_back({key, true, &OpsOf<T>(), &value});
        return *this;
    }
    template <class T>
    Fields& Optional(const char* key, T& value) {
        _entries.push_back({key, false, &OpsOf<T>(), &value});
        return *this;
    }
    /// A method that buttons and clip events may call by name.
    template <class C>
    Fields& Action(const char* name, C* self, void (C::*method)()) {
        _actions.push_back(
            {name, ActionArg::Kind::None, [self, method](const ActionArg&) { (self->*method)(); }});
        return *this;
    }
    template <class C, class A>
    Fields& Action(const char* name, C* self, void (C::*method)(A)) {
        using P = std::remove_cvref_t<A>;
        ActionArg::Kind kind = ArgKind<P>();
        _actions.push_back(
            {name, kind, [self, method](const ActionArg& a) { (self->*method)(ArgValue<P>(a)); }});
        return *this;
    }
    /// The injected method: the container calls it with services deduced from its parameter types. A base
    /// class describes its own first, so its method runs first.
    template <class C, class... P>
    Fields& Constructor(C* self, void (C::*method)(P...)) {
        _injections.push_back([self, method](IResolver& r) { detail::CallInjected(self, method, r); });
        return *this;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    const std::vector<ActionEntry>& Actions() const { return _actions; }
    const std::vector<std::function<void(IResolver&)>>& Injections() const { return _injections; }
    const Entry* Find(std::string_view key) const {
        for (auto& e : _entries)
            if (key == e.key) return &e;
        return nullptr;
    }

private:
    template <class P>
    static ActionArg::Kind ArgKind() {
        if constexpr (std::is_same_v<P, bool>)
            return ActionArg::Kind::Bool;
        else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>)
            return ActionArg::Kind::Int;
        else if constexpr (std::is_floating_point_v<P>)
            return ActionArg::Kind::Float;
        else {
            static_assert(std::is_same_v<P, std::string>,
                          "an action takes nothing, a number, a flag or a text");
            return ActionArg::Kind::String;
        }
    }
    template <class P>
    static P ArgValue(const ActionArg& a) {
        if constexpr (std::is_same_v<P, bool>)
            return a.b;
        else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>)
            return static_cast<P>(a.i);
        else if constexpr (std::is_floating_point_v<P>)
            return static_cast<P>(a.f);
        else
            return a.s;
    }

    std::vector<Entry> _entries;
    std::vector<ActionEntry> _actions;
    std::vector<std::function<void(IResolver&)>> _injections;
};

/// A record (not a component) that describes its fields.
template <class T>
concept DescribedRecord = !std::is_base_of_v<Component, T> && requires(T & t, Fields& f) {
    t.Describe(f);
};

/// Reads every described field of `fields` from the object `node`; with `partial`, only the keys present
/// (template overrides). Unknown keys are errors unless listed in `allowed`.
void ReadDescribed(const Fields& fields, const DataNode& node, LoadContext& context, bool partial,
                   std::initializer_list<std::string_view> allowed = {});
/// Copies field by field between two descriptions of the same type.
void CopyDescribed(const Fields& from, const Fields& to, CopyContext& context);

// --- codecs of the plain types ---------------------------------------------------------------------------

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const DataNode& n, T& v, LoadContext&) {
        if constexpr (std::is_integral_v<T>) {
            int64_t i = n.Int();
            if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                throw FieldError(n.Key(), "number out of range: " + n.Dump());
            v = static_cast<T>(i);
        } else {
            v = static_cast<T>(n.Number());
        }
    }
    static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

template <>
struct FieldCodec<bool> {
    static void Read(const DataNode& n, bool& v, LoadContext&) { v = n.Bool(); }
    static void Copy(const bool& s, bool& d, CopyContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const DataNode& n, std::string& v, LoadContext&) { v = n.IsNull() ? "" : n.String(); }
    static void Copy(const std::string& s, std::string& d, CopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<NamedEnum<T>>> {
    static void Read(const DataNode& n, T& v, LoadContext&) {
        if (n.IsString()) {
            auto parsed = EnumFromName<T>(n.String());
            if (!parsed) throw FieldError(n.Key(), InfoOf<T>().typeName + " has no value " + n.Dump());
            v = *parsed;
        } else {
            v = static_cast<T>(n.Int());
            if (!IsDefined(v)) throw FieldError(n.Key(), InfoOf<T>().typeName + " has no value " + n.Dump());
        }
    }
    static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

/// Vectors are lists of numbers: [x, y] or [x, y, z].
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const DataNode& n, V& v, LoadContext&) {
        if (!n.IsArray() || n.Size() != static_cast<size_t>(N))
            throw FieldError(n.Key(),
                             "expected a list of " + std::to_string(N) + " numbers, found " + n.Dump());
        for (int i = 0; i < N; ++i) v[i] = static_cast<float>(n[static_cast<size_t>(i)].Number());
    }
    static void Copy(const V& s, V& d, CopyContext&) { d = s; }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static void Read(const DataNode& n, Quat& v, LoadContext& c);
    static void Copy(const Quat& s, Quat& d, CopyContext&) { d = s; }
};

/// Colours are "#RRGGBB", "#RRGGBBAA" or a list of 3 or 4 numbers in [0, 1].
template <>
struct FieldCodec<Color> {
    static void Read(const DataNode& n, Color& v, LoadContext& c);
    static void Copy(const Color& s, Color& d, CopyContext&) { d = s; }
};

/// Curves are a name ("EaseInOut") or a list of keys, [time, value] or [time, value, in, out].
template <>
struct FieldCodec<Curve> {
    static void Read(const DataNode& n, Curve& v, LoadContext& c);
    static void Copy(const Curve& s, Curve& d, CopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const DataNode& n, std::vector<T>& v, LoadContext& c) {
        v.clear();
        if (n.IsNull()) return;
        if (!n.IsArray()) throw FieldError(n.Key(), "expected a list, found " + n.Dump());
        // Reserve first: deferred references keep the addresses of the elements.
        v.reserve(n.Size());
        for (size_t i = 0; i < n.Size(); ++i) {
            v.emplace_back();
            FieldCodec<T>::Read(n[i], v.back(), c);
        }
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& c) {
        d.clear();
        d.reserve(s.size());
        for (auto& item : s) {
            d.emplace_back();
            FieldCodec<T>::Copy(item, d.back(), c);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const DataNode& n, std::optional<T>& v, LoadContext& c) {
        if (n.IsNull()) {
            v.reset();
            return;
        }
        v.emplace();
        FieldCodec<T>::Read(n, *v, c);
    }
    static void Copy(const std::optional<T>& s, std::optional<T>& d, CopyContext& c) {
        if (!s) {
            d.reset();
            return;
        }
        d.emplace();
        FieldCodec<T>::Copy(*s, *d, c);
    }
};

/// Records nest as objects and describe themselves.
template <class T>
struct FieldCodec<T, std::enable_if_t<DescribedRecord<T>>> {
    static void Read(const DataNode& n, T& v, LoadContext& c) {
        if (!n.IsObject()) throw FieldError(n.Key(), "expected an object, found " + n.Dump());
        Fields f;
        v.Describe(f);
        ReadDescribed(f, n, c, false);
    }
    static void Copy(const T& s, T& d, CopyContext& c) {
        Fields from, to;
        const_cast<T&>(s).Describe(from);
        d.Describe(to);
        CopyDescribed(from, to, c);
    }
};

// --- references ------------------------------------------------------------------------------------------

namespace detail {
template <class T>
bool SetRefTarget(SceneObject* target, void* refPtr) {
    auto& ref = *static_cast<Ref<T>*>(refPtr);
    if (!target) {
        ref = nullptr;
        return true;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref = Ref<SceneObject>(target);
        return true;
    } else {
        T* c = target->GetComponent<T>();
        if (!c) return false;
        ref = Ref<T>(c);
        return true;
    }
}
}  // namespace detail

/// A reference to an object or one of its components, written as a path from the object that holds the
/// field: "." is that object, "Body/Gun" a descendant, "../Lamp" a sibling, "/Hud/Bar" from the root.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const DataNode& n, Ref<T>& v, LoadContext& c) {
        v = nullptr;
        if (n.IsNull()) return;
        c.DeferReference(n.String(), n.Key(), &v, &detail::SetRefTarget<T>);
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& c) {
        d = s;
        if (!s.IsAlive()) return;
        if (Tracked* mapped = c.MapTarget(s.Token().get())) {
            if constexpr (std::is_base_of_v<Tracked, T>) {
                d = Ref<T>(static_cast<T*>(mapped));
            } else {
                d = Ref<T>(dynamic_cast<T*>(mapped));
            }
        }
    }
};

}  // namespace hf
