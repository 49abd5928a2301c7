#pragma once
// A perk card of the perk window.
#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace hf {
class Button;
class Image;
class Text;
}  // namespace hf

namespace hive {

class IStaticDataService;
class NotFirstPerkLevelBorder;
class PerkSelector;
struct PerkStaticData;

/// The perk's chain icon and name, its description and property lines, its kind and its level border.
class PerkButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);

    void Init(PerkSelector& perkSelector, const PerkStaticData& perk, bool isNew);
    /// The card's click.
    void TrySelect();

    const PerkStaticData* Perk = nullptr;

private:
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Image> _perkTypeImage;
    hf::Ref<hf::Text> _nameText;
    hf::Ref<hf::Text> _descriptionText;
    hf::Ref<hf::Text> _propertiesText;
    hf::Ref<NotFirstPerkLevelBorder> _notFirstLevelObject;
    hf::AssetRef<hf::Sprite> _weaponTypeSprite;
    hf::AssetRef<hf::Sprite> _skillsTypeSprite;
    hf::Ref<PerkSelector> _perkSelector;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
