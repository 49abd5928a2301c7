#pragma once
// Enumerations with fixed values and names: `HF_ENUM(WeaponTypeID, int, Rifle = 1, Shotgun = 2)` at
// namespace scope declares the enum class and its name table, which files, saves and reports use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hf {

struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<int64_t, std::string>> entries;  // in declaration order
};

/// Reads "A = 1, B, C = -4" as written in the enumeration.
EnumInfo ParseEnumInfo(const char* typeName, const char* declaration);

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    { EnumInfoOf(t) } -> std::same_as<const EnumInfo&>;
};

template <NamedEnum T>
const EnumInfo& InfoOf() {
    return EnumInfoOf(T{});
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum T>
std::string EnumName(T value) {
    auto v = static_cast<int64_t>(value);
    for (auto& [n, name] : InfoOf<T>().entries)
        if (n == v) return name;
    return std::to_string(v);
}

template <NamedEnum T>
std::optional<T> EnumFromName(std::string_view name) {
    for (auto& [n, entry] : InfoOf<T>().entries)
        if (entry == name) return static_cast<T>(n);
    return std::nullopt;
}

template <NamedEnum T>
bool IsDefined(T value) {
    for (auto& [n, name] : InfoOf<T>().entries)
        if (n == static_cast<int64_t>(value)) return true;
    return false;
}

template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (auto& [n, name] : InfoOf<T>().entries) values.push_back(static_cast<T>(n));
    return values;
}

}  // namespace hf

#define HF_ENUM(Name, Underlying, ...)                                               \
    enum class Name : Underlying { __VA_ARGS__ };                                    \
    inline const ::hf::EnumInfo& EnumInfoOf(Name) {                                  \
        static const ::hf::EnumInfo info = ::hf::ParseEnumInfo(#Name, #__VA_ARGS__); \
        return info;                                                                 \
    }
