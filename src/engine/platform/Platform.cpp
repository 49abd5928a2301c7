/*
 * Holds the platform rules that do not depend on the machine: platform names, the check on web
 * addresses and the names of languages. OpenUrl is the public way to the browser and calls the
 * derived class's OpenCheckedUrl only after IsOpenableUrl has agreed.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace hf {

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Editor:
            return "editor";
        case RuntimePlatform::Android:
            return "android";
        case RuntimePlatform::IPhonePlayer:
            return "ios";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    throw ArgumentOutOfRangeError("platform");
}

bool IsOpenableUrl(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // The browser is started with the text as one argument; no spaces, quotes or control characters.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative and would count as control
        // characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

bool IPlatform::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open \"{}\": only http and https addresses are opened", url.substr(0, 80));
        return false;
    }
    return OpenCheckedUrl(url);
}

std::string LanguageName(std::string_view code) {
    // The size must match the rows. A spare slot would hold an empty code, and an empty input
    // would then match it instead of giving "Unknown".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> names{{
        {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"et", "Estonian"},
        {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},    {"tr", "Turkish"},
        {"uk", "Ukrainian"},  {"zh", "Chinese"},
    }};
    std::string lang;
    for (char c : code) {
        // Region and encoding are dropped: "pt-BR" becomes "pt" and "de_DE.UTF-8" becomes "de".
        if (c == '-' || c == '_' || c == '.') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "nb" || lang == "nn") lang = "no";
    for (auto& [iso, name] : names)
        if (iso == lang) return std::string(name);
    return "Unknown";
}

}  // namespace hf
