#pragma once
// Colour texts and the markup of perk and skill property lines.
#include <string>

#include "engine/core/Math.h"

namespace hive {

class IStaticDataService;

namespace ColorExtensions {

/// The service whose balance colours the property lines; set when the static data has loaded.
const IStaticDataService* StaticDataService();
void SetStaticDataService(const IStaticDataService* service);

/// Six upper-case hexadecimal digits RRGGBB; alpha is not written.
std::string GetHexFromColor(const hf::Color& color);
/// A channel in 0..1 times 255, rounded half to even, in two hexadecimal digits.
std::string FloatNormalizedToHex(float value);
/// Upper-case hexadecimal with at least two digits.
std::string DecToHex(int value);
/// Turns "<g>", "<b>", "<n>" and "<c>" into the balance's good and bad colours, line breaks and colour ends.
std::string PropertyDescriptionReplace(std::string text);

}  // namespace ColorExtensions
}  // namespace hive
