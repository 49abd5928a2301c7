/*
 * Turns the source text of an enumerator list into value and name pairs, counting on from the
 * previous value where none is given.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <stdexcept>

namespace hf {

namespace {
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}
}  // namespace

EnumInfo ParseEnumInfo(const char* typeName, const char* declaration) {
    EnumInfo info{typeName, {}};
    std::string_view rest(declaration);
    int64_t next = 0;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        size_t eq = item.find('=');
        std::string name = Trim(item.substr(0, eq));
        // A trailing comma leaves a blank item, which is skipped without using up a value.
        if (name.empty()) continue;
        int64_t value = next;
        // Base 0 accepts decimal, 0x and octal literals; stoll throws when the text does not start
        // with a number.
        if (eq != std::string_view::npos) value = std::stoll(Trim(item.substr(eq + 1)), nullptr, 0);
        info.entries.emplace_back(value, name);
        next = value + 1;
    }
    return info;
}

}  // namespace hf
