/*
 * Presents a weapon's name and icon and lets the player confirm or dismiss it. Init fills the
 * window, wires the buttons and clears _isClosed; both buttons lead to Close, which plays the
 * feedback and starts the hide animation. Only the confirm button goes through Confirm and so runs
 * the stored callback.
 */
#include "game/ui/windows/NewWeaponWindow.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"

namespace hive {

void NewWeaponWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_weaponNameText", _weaponNameText);
    fields.Required("_weaponIcoImage", _weaponIcoImage);
    fields.Required("_animator", _animator);
    fields.Required("_panel", _panel);
    fields.Required("_confirmButton", _confirmButton);
    fields.Required("_closeButton", _closeButton);
    fields.Constructor(this, &NewWeaponWindow::Constructor);
}

void NewWeaponWindow::Constructor(IVibrationService& vibrationService,
                                  ISoundEffectService& soundEffectService, hf::AssetStore& assets) {
    _vibrationService = &vibrationService;
    _soundEffectService = &soundEffectService;
    _assets = &assets;
}

void NewWeaponWindow::Init(const WeaponStaticData& weaponStaticData, std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    // The two buttons are wired differently on purpose of the callback: closing by _closeButton
    // leaves _onConfirm uncalled.
    _confirmButton->Clicked.Connect(*this, [this] { Confirm(); });
    _closeButton->Clicked.Connect(*this, [this] { Close(); });
    ScalePanel(*_panel);
    _isClosed = false;
    _soundEffectService->Whoosh();
    // A weapon without an icon of its own keeps the template's generic one rather than a blank square.
    if (!weaponStaticData.Ico.empty())
        _weaponIcoImage->SetSprite(_assets->Load<hf::Sprite>(weaponStaticData.Ico));
    _weaponNameText->SetText(weaponStaticData.Name);
}

// The guard makes a confirm click during the hide animation do nothing, whether the window was
// confirmed or dismissed before, so the callback runs at most once per Init.
void NewWeaponWindow::Confirm() {
    if (_isClosed) return;
    // Close sets _isClosed before the callback runs, so a callback that leads back to Confirm
    // returns at the guard.
    Close();
    if (_onConfirm) _onConfirm();
}

void NewWeaponWindow::Close() {
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
    _isClosed = true;
    PlayHide(*_animator);
}

}  // namespace hive
