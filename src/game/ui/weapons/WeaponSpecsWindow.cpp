/*
 * Fills and runs the details window of one weapon. Show stores the weapon, paints the window from
 * its static data and the weapons service, and leaves attack and level to UpdateView, which can be
 * called again later to refresh just those two texts. The handlers connected in Constructor lead
 * to EquipWeapon or Close, and a successful EquipWeapon ends in Close as well. Close sets a flag
 * that turns later taps away, starts the hide animation and then raises the closing signal.
 */
#include "game/ui/weapons/WeaponSpecsWindow.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/weapons/WeaponPropertyInfoView.h"
#include "game/ui/weapons/WeaponUpgradePointsViewer.h"

namespace hive {

void WeaponSpecsWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_pivot", _pivot);
    fields.Required("_animator", _animator);
    fields.Required("_equipButton", _equipButton);
    fields.Required("_backButton", _backButton);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_unlockInfoViewer", _unlockInfoViewer);
    fields.Optional("_propertyInfoViews", _propertyInfoViews);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_icoBackImage", _icoBackImage);
    fields.Required("_nameText", _nameText);
    fields.Required("_levelText", _levelText);
    fields.Required("_atkText", _atkText);
    fields.Required("_standartIcoBackSprite", _standartIcoBackSprite);
    fields.Required("_mediumIcoBackSprite", _mediumIcoBackSprite);
    fields.Required("_legendaryIcoBackSprite", _legendaryIcoBackSprite);
    fields.Constructor(this, &WeaponSpecsWindow::Constructor);
}

void WeaponSpecsWindow::Constructor(IWeaponsService& weaponsService, ISoundEffectService& soundEffectService,
                                    IVibrationService& vibrationService, hf::AssetStore& assets) {
    _weaponsService = &weaponsService;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _assets = &assets;
    // The button references have to be resolved before this runs, since each one is dereferenced
    // to connect its handler.
    _equipButton->Clicked.Connect(*this, [this] { EquipWeapon(); });
    _closeButton->Clicked.Connect(*this, [this] { Close(); });
    _backButton->Clicked.Connect(*this, [this] { Close(); });
}

hive::WeaponTypeID WeaponSpecsWindow::WeaponTypeID() const {
    // Callers get Nothing until Show has stored a weapon, so they need no null check of their own.
    return _weaponStaticData ? _weaponStaticData->WeaponTypeID : hive::WeaponTypeID::Nothing;
}

void WeaponSpecsWindow::Show(const WeaponStaticData& weapon) {
    ScalePanel(*_pivot);
    Object().SetActive(true);
    // Only the address is kept. The weapon data must therefore outlive every later call to
    // UpdateView, EquipWeapon and WeaponTypeID.
    _weaponStaticData = &weapon;
    _nameText->SetText(weapon.Name);
    // A weapon without an icon path keeps whatever sprite the image already holds.
    if (!weapon.Ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(weapon.Ico));
    switch (weapon.RareTypeID) {
        case WeaponRareTypeID::Standart:
            _icoBackImage->SetSprite(_standartIcoBackSprite.Shared());
            break;
        case WeaponRareTypeID::Medium:
            _icoBackImage->SetSprite(_mediumIcoBackSprite.Shared());
            break;
        case WeaponRareTypeID::Legendary:
            _icoBackImage->SetSprite(_legendaryIcoBackSprite.Shared());
            break;
        default:
            // A rarity added to the enum needs its own case above. Without one Show stops here,
            // before the buttons, the parameter rows and the level are set.
            throw hf::ArgumentOutOfRangeError("RareTypeID");
    }
    bool unlocked = _weaponsService->IsWeaponUnlocked(weapon.WeaponTypeID);
    bool equipped = _weaponsService->EquippedWeapon() == weapon.WeaponTypeID;
    if (unlocked)
        _unlockInfoViewer->Object().SetActive(false);
    else
        _unlockInfoViewer->Show(weapon.UnlockCondition.LevelToUnlock);
    // A locked weapon gets neither button, an unlocked one that is not equipped gets only equip,
    // and the equipped one gets only back. The separate close button is left as it is.
    _equipButton->Object().SetActive(unlocked && !equipped);
    _backButton->Object().SetActive(unlocked && equipped);
    auto parameters = _weaponsService->GetCurrenWeaponParameters(weapon.WeaponTypeID);
    auto level = static_cast<float>(_weaponsService->GetCurrentLevel(weapon.WeaponTypeID));
    // References that resolve to nothing are skipped, so the list may hold gaps. The level travels
    // as a float because Init takes its upgrade value in that form.
    for (auto& row : _propertyInfoViews)
        if (WeaponPropertyInfoView* view = row.TryGet()) view->Init(weapon, *parameters, level);
    UpdateView();
    _weaponsService->RemoveWeaponFromNewList(weapon.WeaponTypeID);
    _soundEffectService->Whoosh();
}

void WeaponSpecsWindow::UpdateView() {
    if (!_weaponStaticData) return;
    _atkText->SetText(fmt::format("{}", _weaponsService->GetCurrentATK(_weaponStaticData->WeaponTypeID)));
    _levelText->SetText(fmt::format("{}", _weaponsService->GetCurrentLevel(_weaponStaticData->WeaponTypeID)));
}

void WeaponSpecsWindow::EquipWeapon() {
    // The closed flag matters here too: without it a tap on equip while the window is hiding would
    // still change the equipped weapon.
    if (_isClosed || !_weaponStaticData) return;
    // Equipping comes before Close, so whoever listens for the closing is called after the equip
    // request has been made.
    _weaponsService->EquipWeapon(_weaponStaticData->WeaponTypeID);
    Close();
}

void WeaponSpecsWindow::Close() {
    // A second tap during the hide would raise `Closed` again and replay the sounds.
    if (_isClosed) return;
    // Set before anything else happens, so a listener that calls Close again from inside the
    // signal returns at once.
    _isClosed = true;
    _soundEffectService->Whoosh();
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    PlayHide(*_animator);
    Closed.Raise();
}

}  // namespace hive
