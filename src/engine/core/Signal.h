#pragma once
// Multicast notifications that survive the death of either side, also during a raise.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace hf {

/// Identifies one connection, so that it can be removed.
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
/// Which member function a handler calls, so that the same pair can be disconnected later.
struct MethodKey {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const {
        return object == o.object && std::memcmp(method, o.method, sizeof(method)) == 0;
    }
    template <class C, class M>
    static MethodKey Of(const C* obj, M m) {
        static_assert(sizeof(M) <= sizeof(method));
        MethodKey key;
        key.object = obj;
        std::memcpy(key.method, &m, sizeof(M));
        return key;
    }
};
uint64_t NextConnectionId();
/// Counts the handler records that signals hold, dropped ones not yet swept included.
struct HandlerTally {
    static inline size_t live = 0;
    HandlerTally() { ++live; }
    HandlerTally(const HandlerTally&) { ++live; }
    HandlerTally& operator=(const HandlerTally&) = default;
    ~HandlerTally() { --live; }
};
}  // namespace detail

/// The handler records held by every signal of the process, for the tests and the leak checks.
inline size_t SignalHandlerRecords() {
    return detail::HandlerTally::live;
}

/// Calls, in order, the handlers that it had when the raise began: a handler added during a raise first
/// runs in the next one, and one removed during a raise still runs in it. A handler whose owner is gone
/// never runs and is dropped.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// A handler with no owner: it runs until disconnected.
    Connection Connect(std::function<void(Args...)> fn) { return Add(nullptr, {}, std::move(fn)); }
    /// A handler that stops when `owner` is gone.
    Connection Connect(const Tracked& owner, std::function<void(Args...)> fn) {
        return Add(owner.Life(), {}, std::move(fn));
    }
    /// A member function of a tracked object; `Disconnect(obj, method)` removes it again.
    template <class C, class R, class... P>
    Connection Connect(C* obj, R (C::*method)(P...)) {
        std::shared_ptr<LifeToken> life;
        if constexpr (std::is_base_of_v<Tracked, C>) life = obj->Life();
        return Add(life, detail::MethodKey::Of(obj, method),
                   [obj, method](Args... a) { (obj->*method)(a...); });
    }

    void Disconnect(Connection c) {
        for (auto& h : State().handlers)
            if (h->id == c.id) h->removed = true;
        Compact();
    }
    template <class C, class R, class... P>
    void Disconnect(C* obj, R (C::*method)(P...)) {
        auto key = detail::MethodKey::Of(obj, method);
        for (auto& h : State().handlers)
            if (!h->removed && h->key == key) {
                h->removed = true;
                break;  // one -= removes one registration
            }
        Compact();
    }
    void DisconnectAll() {
        for (auto& h : State().handlers) h->removed = true;
        Compact();
    }

    void operator()(Args... args) const { Raise(args...); }
    void Raise(Args... args) const {
        if (!_state) return;
        // Keep the handler list alive: the signal's owner may die inside a handler.
        auto state = _state;
        auto snapshot = state->handlers;
        for (auto& h : snapshot) {
            if (h->owner && !h->life->alive) {
                h->removed = true;
                continue;
            }
            h->fn(args...);
        }
        if (state.use_count() > 1) Compact(*state);
    }

    size_t HandlerCount() const {
        if (!_state) return 0;
        size_t n = 0;
        for (auto& h : _state->handlers)
            if (!h->removed && (!h->owner || h->life->alive)) ++n;
        return n;
    }

private:
    struct Handler {
        uint64_t id;
        bool owner;
        std::shared_ptr<LifeToken> life;
        detail::MethodKey key;
        std::function<void(Args...)> fn;
        bool removed = false;
        detail::HandlerTally tally;
    };
    struct SharedState {
        std::vector<std::shared_ptr<Handler>> handlers;
    };

    SharedState& State() {
        if (!_state) _state = std::make_shared<SharedState>();
        return *_state;
    }
    Connection Add(std::shared_ptr<LifeToken> life, detail::MethodKey key, std::function<void(Args...)> fn) {
        auto h = std::make_shared<Handler>();
        h->id = detail::NextConnectionId();
        h->owner = life != nullptr;
        h->life = std::move(life);
        h->key = key;
        h->fn = std::move(fn);
        Compact();
        State().handlers.push_back(std::move(h));
        return Connection{State().handlers.back()->id};
    }
    void Compact() {
        if (_state) Compact(*_state);
    }
    static void Compact(SharedState& s) {
        std::erase_if(s.handlers, [](const std::shared_ptr<Handler>& h) {
            return h->removed || (h->owner && !h->life->alive);
        });
    }

    std::shared_ptr<SharedState> _state;
};

}  // namespace hf
