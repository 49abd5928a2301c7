#pragma once
// A button with a price: the currency's icon and the amount, red while the wallet cannot pay.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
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
class ISkillService;
class IWalletService;
class ISoundEffectService;
class IVibrationService;

/// Follows the wallet: interactable exactly while the price can be paid.
class PricedButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, ISkillService& skillService,
                     IWalletService& walletService, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService, hf::AssetStore& assets);
    void OnCreated() override;
    void OnDestroyed() override;

    virtual bool CanBuy() const;
    virtual void Init(const Price& price, std::function<void()> onClick);
    virtual void AdditionalSubscribe() {}
    virtual void AdditionalUnSubscribe() {}
    virtual void OnClick();
    virtual void UpdateButton();
    /// Lets clicks through again.
    void Enable();
    /// Stops clicks without changing the look.
    void Disable();

    const Price& CurrentPrice() const { return _price; }
    hf::Button& GetButton() const { return *_button; }

protected:
    IStaticDataService* _staticData = nullptr;
    IWalletService* _walletService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    Price _price;

private:
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Text> _priceText;
    std::vector<hf::Color> _colors{{1, 1, 1, 1}, {1, 0, 0, 1}};
    std::function<void()> _onClick;
    bool _isSubscribed = false;
    hf::AssetStore* _assets = nullptr;
};

class SkillsMenu;

/// The skills tab's start button: buys a roulette at the current gem price.
class StartCollectSkillsButton : public PricedButton {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, ISkillService& skillService,
                     IWalletService& walletService, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService, hf::AssetStore& assets);

    void InitSkillCollectButton(SkillsMenu& skillsMenu);
    void AdditionalSubscribe() override;
    void AdditionalUnSubscribe() override;
    void UpdateButton() override;
    void OnClick() override;

private:
    ISkillService* _skillService = nullptr;
    SkillsMenu* _skillsMenu = nullptr;
};

}  // namespace hive
