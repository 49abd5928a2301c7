#pragma once
// What injection needs of the container: the instance bound to a type.
#include <tuple>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace hf {

/// Resolves services by type; the container implements it.
class IResolver {
public:
    virtual ~IResolver() = default;
    /// The instance bound to `type`; throws when there is none or the bindings form a cycle.
    virtual void* ResolveRaw(std::type_index type, const std::string& typeName) = 0;

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(typeid(T), TypeNameOf<T>()));
    }
};

namespace detail {
template <class P>
using ServiceOf = std::remove_cv_t<std::remove_reference_t<P>>;

/// Calls `(self->*method)(services...)` with every parameter resolved by its type. Parameters are
/// references or pointers to services.
template <class C, class... P>
void CallInjected(C* self, void (C::*method)(P...), IResolver& resolver) {
    auto resolve = [&resolver]<class Param>(std::type_identity<Param>) -> Param {
        if constexpr (std::is_pointer_v<Param>) {
            return &resolver.Resolve<std::remove_cv_t<std::remove_pointer_t<Param>>>();
        } else {
            static_assert(std::is_lvalue_reference_v<Param>,
                          "injected parameters are references or pointers");
            return resolver.Resolve<ServiceOf<Param>>();
        }
    };
    // Braces resolve the parameters left to right, as constructor injection does.
    std::tuple<P...> services{resolve(std::type_identity<P>{})...};
    std::apply([self, method](P... p) { (self->*method)(p...); }, services);
}
}  // namespace detail

}  // namespace hf
