#pragma once
// Builds an object in one expression: `With(record, [](auto& r) { r.Value = 3; })`.

namespace hive {

struct FunctionalExtensions {
    /// Calls `set(self)` and returns `self`.
    template <class T, class F>
    static T& With(T& self, F&& set) {
        set(self);
        return self;
    }
};

}  // namespace hive
