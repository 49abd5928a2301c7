#pragma once
// One weapon of the weapons menu: picture, attack, level bars, and lock, equip, upgrade or top level.
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace hf

namespace hive {

class IStaticDataService;
class IWeaponsService;
class ISoundEffectService;
class IVibrationService;
class WeaponUnlockInfoViewer;
class WeaponUpgradeButton;
class WeaponUpgradePointsViewer;
struct UiPrefabsCollection;
struct WeaponStaticData;

/// The backgrounds of the icon field, the card and the upper field, in the look of one card state.
struct CardStateSpritesCollection {
    hf::AssetRef<hf::Sprite> IcoField;
    hf::AssetRef<hf::Sprite> ButtonField;
    hf::AssetRef<hf::Sprite> UpField;
    void Describe(hf::Fields& fields);
};

/// Shows what the weapons service says of one weapon and forwards the player's taps.
class WeaponCard : public hf::Component {
public:
    static constexpr const char* UpgradeState = "Upgrade";

    void Describe(hf::Fields& fields) override;
    void Constructor(IWeaponsService& weaponsService, IStaticDataService& staticData,
                     ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                     hf::AssetStore& assets);
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Init(const WeaponStaticData& weapon);
    void UpdateCardView();
    void DrawCard(const CardStateSpritesCollection& sprites);
    void EquipWeapon();
    void ButtonClick();

    bool IsUnlocked() const;
    hive::WeaponTypeID WeaponTypeID() const;
    WeaponUpgradeButton& UpgradeButton() const { return *_upgradeButton; }
    const WeaponStaticData* Weapon() const { return _weaponStaticData; }

    /// The card template's rarity, by which the interface factory picks a template.
    WeaponRareTypeID RareTypeID = WeaponRareTypeID::Standart;

    hf::Signal<const WeaponStaticData&> Upgraded;
    hf::Signal<const WeaponStaticData&> Clicked;

private:
    void OnUpgradeButtonClicked();
    void OnWeaponUpgraded(hive::WeaponTypeID weaponTypeID);
    void SetShown(hf::SceneObject& object, bool shown) const;

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::SceneObject> _equippedMarker;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Image> _icoFieldImage;
    hf::Ref<hf::Image> _upFieldImage;
    hf::Ref<hf::Text> _nameText;
    hf::Ref<hf::Text> _levelText;
    hf::Ref<hf::Text> _atkText;
    hf::Ref<WeaponUpgradePointsViewer> _levelPoints;
    hf::Ref<WeaponUpgradePointsViewer> _atkPoints;
    hf::Ref<hf::SceneObject> _canUpgradeIndicator;
    hf::Ref<WeaponUpgradeButton> _upgradeButton;
    hf::Ref<hf::Button> _equipButton;
    hf::Ref<hf::SceneObject> _maxLevelInfo;
    hf::Ref<hf::SceneObject> _lockImage;
    hf::Ref<hf::SceneObject> _newWeaponImage;
    hf::Ref<WeaponUnlockInfoViewer> _unlockInfoViewer;
    CardStateSpritesCollection _disabledSpritesCollection;
    CardStateSpritesCollection _defaultSpritesCollection;
    const WeaponStaticData* _weaponStaticData = nullptr;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    IWeaponsService* _weaponsService = nullptr;
    IStaticDataService* _staticData = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    hf::AssetStore* _assets = nullptr;
};

/// The card template of a rarity in `prefabs.WeaponCardPrefabs`: the first whose card has that rarity, else
/// the first of the list; an empty list is an index out of range.
const hf::TemplateRef<>& WeaponCardByRareTypeID(const UiPrefabsCollection& prefabs,
                                                WeaponRareTypeID rareTypeID);

}  // namespace hive
