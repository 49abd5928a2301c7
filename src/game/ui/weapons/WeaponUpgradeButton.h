#pragma once
// The upgrade button of the equipped weapon's card: the next price, and whether the wallet can pay it.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/profile/PlayerData.h"

namespace hf {
class AssetStore;
class Button;
class Image;
class Text;
}  // namespace hf

namespace hive {

class AnimatedButton;
class IStaticDataService;
class IWalletService;
class ISoundEffectService;
class IVibrationService;

/// Shows the price in white when affordable and in red otherwise; a refused press answers "wrong".
class WeaponUpgradeButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, IWalletService& walletService,
                     ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                     hf::AssetStore& assets);
    void OnCreated() override;

    void UpdateView(const Price& price);
    bool CanBuy() const;
    void Click();

    const Price& CurrentPrice() const { return _currentPrice; }
    hf::Button& GetButton() const { return *_button; }
    hf::Signal<> Clicked;

private:
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Text> _priceText;
    hf::Ref<hf::Button> _button;
    hf::Ref<AnimatedButton> _animatedButton;
    hf::Color _goodColor{1, 1, 1, 1};
    hf::Color _badColor{1, 0, 0, 1};
    Price _currentPrice;
    IStaticDataService* _staticData = nullptr;
    IWalletService* _walletService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
