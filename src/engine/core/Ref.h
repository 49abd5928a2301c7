#pragma once
// Weak references that know when their target is gone.
#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/core/Error.h"

namespace hf {

/// The shared life record of a tracked object: alive until the object's memory is released.
struct LifeToken {
    bool alive = true;
};

/// A base for anything a `Ref` may point at: scene objects, components and plain objects that outlive calls.
class Tracked {
public:
    Tracked() : _life(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) : _life(std::make_shared<LifeToken>()) {}
    // A copy is a new object with a life of its own; assignment keeps each side's life.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { _life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return _life; }

private:
    std::shared_ptr<LifeToken> _life;
};

/// A weak reference to a tracked object or one of its interfaces. It tests false once the target is
/// gone, keeps its identity for comparisons, and throws when followed too late.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// From a tracked object, or an interface of one.
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* target) {
        if (target) {
            _target = target;
            _life = TrackedOf(target)->Life();
        }
    }
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : Ref(&target) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : _target(other.RawUnchecked()), _life(other.Token()) {}

    /// From a pointer and the tracked object that owns it (for interfaces that do not derive `Tracked`).
    Ref(T* target, const Tracked& owner) : _target(target), _life(target ? owner.Life() : nullptr) {}

    explicit operator bool() const { return _life && _life->alive; }
    bool IsAlive() const { return _life && _life->alive; }

    T* Get() const {
        if (!_life) return nullptr;
        if (!_life->alive) throw StaleReferenceError("followed a reference to an object that is gone");
        return _target;
    }
    /// The target, or null when it is gone; never throws.
    T* TryGet() const { return IsAlive() ? _target : nullptr; }
    T* operator->() const {
        T* t = Get();
        if (!t) throw StaleReferenceError("followed an empty reference");
        return t;
    }
    T& operator*() const { return *operator->(); }

    /// Identity, valid after the target is gone.
    T* RawUnchecked() const { return _target; }
    const std::shared_ptr<LifeToken>& Token() const { return _life; }
    void Reset() {
        _target = nullptr;
        _life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(_target) == static_cast<const void*>(other.RawUnchecked());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return _target == other; }

private:
    template <class U>
    static const Tracked* TrackedOf(U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked*>(target);
        } else {
            auto* tracked = dynamic_cast<const Tracked*>(target);
            if (!tracked) throw InvalidOperationError("a reference needs a tracked target");
            return tracked;
        }
    }

    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

/// Casts a reference down or across, keeping its life record; empty when the target is not a `T`.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    U* raw = ref.TryGet();
    if (!raw) return {};
    T* cast = dynamic_cast<T*>(raw);
    if (!cast) return {};
    Ref<T> result;
    result = Ref<T>(cast);
    return result;
}

}  // namespace hf

template <class T>
struct std::hash<hf::Ref<T>> {
    size_t operator()(const hf::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.RawUnchecked());
    }
};
