/*
 * Keeps the bindings in one vector and addresses them by index, with a map from key types to the
 * indices that serve them. Resolving a type finds its entry, runs the maker if nothing is made
 * yet, and casts the stored instance to that type. Makers resolve their own needs the same way, so
 * construction recurses. Finished instances are recorded in order, and `Dispose` frees them
 * backwards.
 */
#include "engine/inject/Container.h"

namespace hf {

Container::Container() = default;

Container::~Container() {
    Dispose();
}

size_t Container::AddBinding(std::vector<Key> keys) {
    // The map is filled before `keys` is moved into the entry, since the types are gone from it
    // afterwards.
    size_t index = _entries.size();
    // A key may serve several bindings (each state machine is ticked); resolving it then is ambiguous.
    for (auto& k : keys) _byType[k.type].push_back(index);
    Entry e;
    e.keys = std::move(keys);
    _entries.push_back(std::move(e));
    return index;
}

void Container::SetMaker(size_t index, std::string implName, std::function<Made(Container&)> maker) {
    _entries[index].implName = std::move(implName);
    _entries[index].maker = std::move(maker);
}

void Container::SetLifecycle(size_t index, bool tick, bool init, bool dispose) {
    auto& e = _entries[index];
    e.tickable = tick;
    e.initializable = init;
    e.disposable = dispose;
}

bool Container::HasBinding(std::type_index type) const {
    return type == typeid(IResolver) || type == typeid(Container) || _byType.count(type) > 0;
}

std::string Container::Chain() const {
    std::string chain;
    for (auto& name : _resolving) chain += (chain.empty() ? "" : " -> ") + name;
    return chain;
}

void* Container::Cast(const Entry& e, std::type_index type) const {
    // The instance is a `void*` to the implementation, and an interface may sit at another address
    // inside it, so the pointer must go through the cast recorded for this key.
    for (auto& [t, cast] : e.made->casts)
        if (t == type) return cast(e.made->instance);
    throw InjectionError("binding of " + e.implName + " does not serve the type asked for");
}

void* Container::Make(size_t index, const std::string& requested) {
    Entry& e = _entries[index];
    if (e.made) return e.made->instance;
    // The entry is still being made further up the stack. If A needs B and B needs A, `_resolving`
    // holds A and B here, and the message ends in "A -> B -> A".
    if (e.making) {
        throw InjectionError("cycle in the bindings: " + Chain() + " -> " + requested);
    }
    if (!e.maker) throw InjectionError(requested + " is bound to nothing (" + Chain() + ")");
    e.making = true;
    _resolving.push_back(requested);
    try {
        Made m = e.maker(*this);
        e.made = std::move(m);
    } catch (...) {
        // A maker that throws leaves the entry as it was, so a later resolve runs it again.
        e.making = false;
        _resolving.pop_back();
        throw;
    }
    e.making = false;
    _resolving.pop_back();
    // Recorded after the maker returns, so the services it resolved on the way stand earlier in
    // the list.
    _creationOrder.push_back(index);
    return e.made->instance;
}

void Container::MakeNow(size_t index) {
    Make(index, _entries[index].keys.front().name);
}

void* Container::ResolveRaw(std::type_index type, const std::string& typeName) {
    // The caller casts the `void*` back to `IResolver`, so it has to start as an `IResolver*`.
    if (type == typeid(IResolver)) return static_cast<IResolver*>(this);
    if (type == typeid(Container)) return this;
    auto it = _byType.find(type);
    if (it == _byType.end()) {
        std::string chain = Chain();
        throw InjectionError("no binding for " + typeName +
                             (chain.empty() ? "" : " (needed by " + chain + ")"));
    }
    if (it->second.size() > 1)
        throw InjectionError("more than one binding for " + typeName + " (" +
                             std::to_string(it->second.size()) + ")");
    size_t index = it->second.front();
    Entry& e = _entries[index];
    if (!e.made) Make(index, typeName);
    return Cast(e, type);
}

void Container::Build() {
    if (_built) return;
    // Set before the loop, so a `Build` called from inside a maker returns at once.
    _built = true;
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto& e = _entries[i];
        if (e.nonLazy || e.tickable || e.initializable || e.disposable) MakeNow(i);
    }
}

void Container::Initialize() {
    Build();
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto& e = _entries[i];
        if (e.initializable && e.made)
            static_cast<IInitializable*>(Cast(e, typeid(IInitializable)))->Initialize();
    }
}

void Container::Tick() {
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto& e = _entries[i];
        if (e.tickable && e.made) static_cast<ITickable*>(Cast(e, typeid(ITickable)))->Tick();
    }
}

void Container::DisposeServices() {
    if (_servicesDisposed) return;
    _servicesDisposed = true;
    for (auto& e : _entries)
        if (e.disposable && e.made) static_cast<IDisposable*>(Cast(e, typeid(IDisposable)))->Dispose();
}

void Container::Dispose() {
    if (_disposed) return;
    _disposed = true;
    DisposeServices();
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
        auto& e = _entries[*it];
        // `destroy` is null for instances the container does not own; those are only forgotten.
        if (e.made && e.made->destroy) e.made->destroy(e.made->instance);
        e.made.reset();
    }
    _creationOrder.clear();
}

std::vector<std::string> Container::CreationOrder() const {
    std::vector<std::string> names;
    for (size_t index : _creationOrder) names.push_back(_entries[index].implName);
    return names;
}

size_t Container::InstanceCount() const {
    size_t n = 0;
    for (auto& e : _entries)
        if (e.made) ++n;
    return n;
}

}  // namespace hf
