#pragma once
// Readable names of C++ types, for errors that name a chain of types.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace hf {

/// The type's name without namespaces, e.g. "StateMachine<IGameState>".
std::string ReadableTypeName(const std::type_info& type);
/// The same for a type known at compile time, worked out once: the container looks names up on every
/// resolve.
template <class T>
const std::string& TypeNameOf() {
    static const std::string name = ReadableTypeName(typeid(T));
    return name;
}

}  // namespace hf
