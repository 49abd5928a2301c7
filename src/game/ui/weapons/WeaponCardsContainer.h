#pragma once
// The scrolled list of weapon cards, in rarity order.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class RectTransform;
}

namespace hive {

class IUIFactory;
class IWeaponsService;
class ISoundEffectService;
class IVibrationService;
class WeaponCard;
struct WeaponStaticData;

/// Builds one card per weapon, buys the upgrades that the cards ask for and passes card taps on.
class WeaponCardsContainer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWeaponsService& weaponsService, IUIFactory& uiFactory,
                     ISoundEffectService& soundEffectService, IVibrationService& vibrationService);
    void OnDestroyed() override;

    void Init();
    void BuildCards();
    void UpdateCards();
    /// The upgrade button object of the equipped weapon's card, or null.
    hf::SceneObject* GetActiveCardUpgradeButton() const;

    bool IsInitialized() const { return _isInitialized; }
    void MarkInitialized() { _isInitialized = true; }
    const std::vector<hf::Ref<WeaponCard>>& Cards() const { return _cards; }

    hf::Signal<const WeaponStaticData&> CardClicked;

private:
    void OnCardUpgraded(const WeaponStaticData& weapon);
    void OnCardClicked(const WeaponStaticData& weapon);

    hf::Ref<hf::RectTransform> _content;
    float _spacing = 350;
    std::vector<hf::Ref<WeaponCard>> _cards;
    bool _isInitialized = false;
    IWeaponsService* _weaponsService = nullptr;
    IUIFactory* _uiFactory = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
};

}  // namespace hive
