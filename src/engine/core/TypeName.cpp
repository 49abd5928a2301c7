/*
 * Turns a compiler's type name into a short readable one by demangling it and stripping its
 * qualifiers.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace hf {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name is used, so the caller still gets something to print.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespace qualifiers: "hive::StateMachine<hive::IGameState>" reads "StateMachine<IGameState>".
    static const std::regex qualifier(R"((\b[A-Za-z_][A-Za-z0-9_]*|\(anonymous namespace\))::)");
    return std::regex_replace(name, qualifier, "");
}

}  // namespace hf
