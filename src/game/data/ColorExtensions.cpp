/*
 * Turns colours into hexadecimal text and expands the short tags of property lines into rich-text
 * markup. The colours come from the balance of a service held in a file-level pointer, so
 * SetStaticDataService must run before PropertyDescriptionReplace. The hexadecimal helpers do not
 * need the service.
 */
#include "game/data/ColorExtensions.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "game/data/StaticDataService.h"

namespace hive::ColorExtensions {

namespace {
// Not owned: the service must outlive its use here, or be cleared by setting null.
const IStaticDataService* g_staticDataService = nullptr;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not expanded again. The pattern must not be empty, as an empty one matches at every
    // position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

const IStaticDataService* StaticDataService() {
    return g_staticDataService;
}
void SetStaticDataService(const IStaticDataService* service) {
    g_staticDataService = service;
}

std::string GetHexFromColor(const hf::Color& color) {
    return FloatNormalizedToHex(color.r) + FloatNormalizedToHex(color.g) + FloatNormalizedToHex(color.b);
}

std::string FloatNormalizedToHex(float value) {
    // 0.5 gives 127.5, which rounds to 128 and becomes "80". Nothing is clamped: a channel above 1
    // can give three digits and break the six-digit form.
    return DecToHex(hf::RoundToInt(value * 255.f));
}

std::string DecToHex(int value) {
    return fmt::format("{:02X}", value);
}

// Works on its own copy, so the caller's text stays unchanged. With a good colour of (0, 1, 0) the
// g tag opens a colour of 00FF00. Even a text without tags throws while no service is set.
std::string PropertyDescriptionReplace(std::string text) {
    if (!g_staticDataService) throw hf::InvalidOperationError("the static data is not loaded");
    auto& defaults = g_staticDataService->Balance().DefaultParameters.PerkSelectWindowDefaults;
    ReplaceAll(text, "<g>", "<color=#" + GetHexFromColor(defaults.GoodPropertyColor) + ">");
    ReplaceAll(text, "<b>", "<color=#" + GetHexFromColor(defaults.BadPropertyColor) + ">");
    ReplaceAll(text, "<n>", "\n");
    ReplaceAll(text, "<c>", "</color>");
    return text;
}

}  // namespace hive::ColorExtensions
