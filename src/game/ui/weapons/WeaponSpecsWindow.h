/*
 * Declares the window that presents one weapon and lets the player equip it. The scene references
 * are bound in Describe and the services arrive through Constructor; both must be in place before
 * Show. The stored weapon pointer and the closed flag are the only state that changes afterwards,
 * and together they decide whether the buttons still act.
 */
#pragma once
// The window of one weapon: picture on its rarity's backdrop, attack, level, every parameter, and equip.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"
#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace hf

namespace hive {

class IWeaponsService;
class ISoundEffectService;
class IVibrationService;
class WeaponPropertyInfoView;
class WeaponUnlockInfoViewer;
struct WeaponStaticData;

/// Opening it marks the weapon as seen. Its buttons close it; `Closed` follows the hide's start.
class WeaponSpecsWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWeaponsService& weaponsService, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService, hf::AssetStore& assets);

    void Show(const WeaponStaticData& weapon);
    // Rereads only attack and level; the picture, buttons and parameter rows change through Show
    // alone. Does nothing before the first Show.
    void UpdateView();
    void EquipWeapon();
    void Close();

    hive::WeaponTypeID WeaponTypeID() const;
    bool IsClosed() const { return _isClosed; }
    hf::Signal<> Closed;

private:
    hf::Ref<hf::SceneObject> _pivot;
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Button> _equipButton;
    hf::Ref<hf::Button> _backButton;
    hf::Ref<hf::Button> _closeButton;
    hf::Ref<WeaponUnlockInfoViewer> _unlockInfoViewer;
    std::vector<hf::Ref<WeaponPropertyInfoView>> _propertyInfoViews;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Image> _icoBackImage;
    hf::Ref<hf::Text> _nameText;
    hf::Ref<hf::Text> _levelText;
    hf::Ref<hf::Text> _atkText;
    hf::AssetRef<hf::Sprite> _standartIcoBackSprite;
    hf::AssetRef<hf::Sprite> _mediumIcoBackSprite;
    hf::AssetRef<hf::Sprite> _legendaryIcoBackSprite;
    // Not owned. Null until Show, which makes WeaponTypeID report Nothing and EquipWeapon do
    // nothing.
    const WeaponStaticData* _weaponStaticData = nullptr;
    // Nothing in this class sets it back to false, so one instance serves a single opening and
    // closing.
    bool _isClosed = false;
    IWeaponsService* _weaponsService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
