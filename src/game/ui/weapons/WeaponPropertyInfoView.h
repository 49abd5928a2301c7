#pragma once
// One parameter row of the weapon details window: icon, name, and the level-0 value with the current one.
#include <string>

#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class AssetStore;
class Image;
class Text;
}  // namespace hf

namespace hive {

class IStaticDataService;
struct WeaponParameters;
struct WeaponStaticData;

/// Shows the parameter set on the template.
class WeaponPropertyInfoView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);

    /// `upgradeValue` is the weapon's level: above 0 the current value follows the base one in green.
    void Init(const WeaponStaticData& weapon, const WeaponParameters& currentParameters, float upgradeValue);
    static std::string GetBaseParameterValueText(const WeaponParameters& parameters,
                                                 PerkParameterTypeID typeID);

    PerkParameterTypeID ParameterTypeID() const { return _parameterTypeID; }

private:
    PerkParameterTypeID _parameterTypeID = PerkParameterTypeID::WeaponBulletDamage;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Text> _nameText;
    hf::Ref<hf::Text> _valueText;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
