#pragma once
// The service container: bindings by type, made once, with install, initialise, tick and dispose steps.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "engine/inject/Resolver.h"

namespace hf {

/// Called once after the bindings are built, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
/// Ticked every frame, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
/// Disposed when the container ends, in binding order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Container;

/// Adds bindings to a container.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// A missing binding or a cycle; the message names the chain of types.
class InjectionError : public Error {
public:
    using Error::Error;
};

namespace detail {
/// Stands for any constructor parameter and resolves it by its type.
template <class Impl>
struct AnyService {
    IResolver* resolver;
    template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, Impl>, int> = 0>
    operator T&() const {
        return resolver->Resolve<std::remove_cv_t<T>>();
    }
};

template <class Impl, size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<Impl, decltype((void)I, AnyService<Impl>{})...>;
}

template <class Impl, size_t N>
constexpr size_t InjectedArity() {
    if constexpr (ConstructibleWith<Impl>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        return static_cast<size_t>(-1);
    else
        return InjectedArity<Impl, N - 1>();
}

template <class Impl, size_t... I>
std::unique_ptr<Impl> ConstructInjected(IResolver& r, std::index_sequence<I...>) {
    // Braces resolve the parameters left to right.
    return std::unique_ptr<Impl>(new Impl{(void(I), AnyService<Impl>{&r})...});
}
}  // namespace detail

/// Builds `Impl` with every constructor parameter (references to services) resolved by its type.
template <class Impl>
std::unique_ptr<Impl> ConstructWithServices(IResolver& resolver) {
    constexpr size_t arity = detail::InjectedArity<Impl, 12>();
    static_assert(arity != static_cast<size_t>(-1), "no constructor takes only references to services");
    return detail::ConstructInjected<Impl>(resolver, std::make_index_sequence<arity>{});
}

class Container : public IResolver {
public:
    Container();
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    class Binding;

    /// Binds one instance under every key type given (interfaces and the class itself).
    template <class... Keys>
    class Builder {
    public:
        Builder(Container& c, size_t index) : _c(c), _index(index) {}
        /// Made by constructor injection when first resolved (or at once with `NonLazy`).
        template <class Impl>
        Builder& To() {
            static_assert((std::is_convertible_v<Impl*, Keys*> && ...), "the class must implement every key");
            _c.SetMaker(_index, TypeNameOf<Impl>(), [](Container& c) -> Made {
                auto p = ConstructWithServices<Impl>(c);
                Impl* raw = p.release();
                return {raw, [](void* v) { delete static_cast<Impl*>(v); }, Casts<Impl>()};
            });
            return *this;
        }
        /// An existing object that the container does not own.
        template <class Impl>
        Builder& FromInstance(Impl& instance) {
            _c.SetMaker(_index, TypeNameOf<Impl>(), [p = &instance](Container&) -> Made {
                return {p, nullptr, Casts<Impl>()};
            });
            _c.MakeNow(_index);
            return *this;
        }
        /// Made by `make` when first resolved; the container owns what it returns.
        template <class Impl>
        Builder& FromFactory(std::function<std::unique_ptr<Impl>(Container&)> make) {
            _c.SetMaker(_index, TypeNameOf<Impl>(), [make](Container& c) -> Made {
                Impl* raw = make(c).release();
                return {raw, [](void* v) { delete static_cast<Impl*>(v); }, Casts<Impl>()};
            });
            return *this;
        }
        /// Made by `make` when first resolved; `make` keeps ownership (an object of the scene, say).
        template <class Impl>
        Builder& FromMethod(std::function<Impl*(Container&)> make) {
            _c.SetMaker(_index, TypeNameOf<Impl>(), [make](Container& c) -> Made {
                Impl* raw = make(c);
                if (!raw) throw InjectionError("the maker of " + TypeNameOf<Impl>() + " returned nothing");
                return {raw, nullptr, Casts<Impl>()};
            });
            return *this;
        }
        /// Built as soon as the container is built, not when first resolved.
        Builder& NonLazy() {
            _c.SetNonLazy(_index);
            return *this;
        }

    private:
        template <class Impl>
        static std::vector<std::pair<std::type_index, void* (*)(void*)>> Casts() {
            return {{typeid(Keys),
                     [](void* v) -> void* { return static_cast<Keys*>(static_cast<Impl*>(v)); }}...};
        }
        Container& _c;
        size_t _index;
    };

    template <class... Keys>
    Builder<Keys...> Bind() {
        static_assert(sizeof...(Keys) > 0);
        size_t index = AddBinding({{typeid(Keys), TypeNameOf<Keys>()}...});
        constexpr bool tickable = (std::is_same_v<Keys, ITickable> || ...);
        constexpr bool initializable = (std::is_same_v<Keys, IInitializable> || ...);
        constexpr bool disposable = (std::is_same_v<Keys, IDisposable> || ...);
        SetLifecycle(index, tickable, initializable, disposable);
        return Builder<Keys...>(*this, index);
    }

    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    void* ResolveRaw(std::type_index type, const std::string& typeName) override;
    template <class T>
    T* TryResolve() {
        return HasBinding(typeid(T)) ? &Resolve<T>() : nullptr;
    }
    bool HasBinding(std::type_index type) const;
    /// A new object of `T` with its constructor's services, not bound.
    template <class T>
    std::unique_ptr<T> Instantiate() {
        return ConstructWithServices<T>(*this);
    }

    /// Builds the non-lazy bindings and every tickable, initialisable and disposable one, then
    /// initialises, in binding order.
    void Build();
    void Initialize();
    void Tick();
    /// Disposes in binding order, then frees what it owns, last made first.
    void Dispose();
    /// Only the disposing, in binding order; `Dispose` later frees what the container owns. Lets scene
    /// objects that hold services unload while those services still exist.
    void DisposeServices();
    bool IsBuilt() const { return _built; }
    size_t InstanceCount() const;
    /// The classes made so far, in the order they were made (instances given to the container included).
    std::vector<std::string> CreationOrder() const;

private:
    struct Made {
        void* instance;
        void (*destroy)(void*);
        std::vector<std::pair<std::type_index, void* (*)(void*)>> casts;
    };
    struct Key {
        std::type_index type;
        std::string name;
    };
    struct Entry {
        std::vector<Key> keys;
        std::string implName;
        std::function<Made(Container&)> maker;
        bool nonLazy = false;
        bool tickable = false, initializable = false, disposable = false;
        bool making = false;
        std::optional<Made> made;
    };

    size_t AddBinding(std::vector<Key> keys);
    void SetMaker(size_t index, std::string implName, std::function<Made(Container&)> maker);
    void SetNonLazy(size_t index) { _entries[index].nonLazy = true; }
    void SetLifecycle(size_t index, bool tick, bool init, bool dispose);
    void MakeNow(size_t index);
    void* Make(size_t index, const std::string& requested);
    void* Cast(const Entry& e, std::type_index type) const;
    std::string Chain() const;

    std::vector<Entry> _entries;
    std::unordered_map<std::type_index, std::vector<size_t>> _byType;
    std::vector<std::string> _resolving;
    std::vector<size_t> _creationOrder;
    bool _built = false;
    bool _disposed = false;
    bool _servicesDisposed = false;
};

}  // namespace hf
