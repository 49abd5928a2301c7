#pragma once
// Readable names of C++ types, for errors that name a chain of types.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace hf {

/// The type's name without namespaces, e.g. "StateMachine<IGameState>".
std::string ReadableTypeName(const std::type_info& type);
template <class T>
std::string TypeNameOf() {
    return ReadableTypeName(typeid(T));
}

}  // namespace hf
