#pragma once
// A currency card of the perk window, offered when too few perks are left to fill the row.
#include "engine/scene/Component.h"
#include "game/profile/PlayerData.h"

namespace hf {
class AssetStore;
class Button;
class Image;
class Text;
}  // namespace hf

namespace hive {

class IStaticDataService;
class PerkSelector;

/// Takes an amount of coins or gems into the level's wallet in place of a perk.
class CurrencyForChooseButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);

    void Init(PerkSelector& perkSelector, Price price);
    void OnClick();
    const Price& GetPrice() const { return _price; }

private:
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::Image> _currencyImage;
    hf::Ref<hf::Text> _nameText;
    hf::Ref<hf::Text> _countText;
    hf::Ref<PerkSelector> _perkSelector;
    Price _price;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
