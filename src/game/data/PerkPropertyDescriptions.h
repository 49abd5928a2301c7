#pragma once
// The lines that show what a perk or a skill changes: a coloured, signed value and the parameter's name.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/data/TypeIds.h"

namespace hive {

struct PerkUpdateConfig;

/// An authored display name of one parameter.
struct PerkPropertyDescription {
    PerkPropertyDescription() = default;
    explicit PerkPropertyDescription(PerkParameterTypeID typeID) : TypeID(typeID) {}
    PerkParameterTypeID TypeID = PerkParameterTypeID::Nothing;
    std::string ParameterName;
    void Describe(hf::Fields& fields);
};

/// Builds property lines; the colour tags are turned into markup with the balance's colours.
class PerkPropertyDescriptions {
public:
    const std::vector<PerkPropertyDescription>& Descriptions() const { return _descriptions; }

    /// One line per config, joined by line breaks, in colour markup.
    std::string GetPropertiesText(const std::vector<PerkUpdateConfig>& UpdateConfigs) const;
    /// The tagged value text of one config.
    static std::string GetPropertyValueText(const PerkUpdateConfig& config);
    static std::string GetCountText(float value, bool minusIsBad);
    static std::string GetPercentText(float value, bool minusIsBad, bool swapPlusMinus);
    /// The built-in name, "NULL" for ids without one.
    static std::string GetPropertyName(PerkParameterTypeID typeID);
    /// The authored name, else the built-in one.
    std::string GetName(PerkParameterTypeID typeID) const;

    void Describe(hf::Fields& fields);

private:
    std::vector<PerkPropertyDescription> _descriptions;
};

}  // namespace hive
