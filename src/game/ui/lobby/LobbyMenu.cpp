/*
 * Switches the lobby between its tabs and keeps buttons and menus in step. A click on an
 * unselected button plays feedback and passes the button's type to `MainMenu::TryOpenMenu`, which
 * walks the buttons, selects and opens the matching pair, and unselects and closes the others.
 * `MainMenu::Init` must run first, as it hands buttons and menus the pointer through which they
 * ask for a switch.
 */
#include "game/ui/lobby/LobbyMenu.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"

namespace hive {

void LobbyMenu::Init(MainMenu& mainMenu) {
    _mainMenu = &mainMenu;
    Close(true);
}

void LobbyMenu::Open() {
    if (_isOpened) return;
    Object().SetActive(true);
    _isOpened = true;
}

void LobbyMenu::Close(bool force) {
    // `_isOpened` starts false, so the first close needs force to deactivate an object that the
    // scene left active.
    if (!_isOpened && !force) return;
    _isOpened = false;
    Object().SetActive(false);
}

void LobbyMenu::Back() {
    // The id is passed by value, so the target survives `TryOpenMenu` overwriting `PreviousMenu`.
    // Going back from Skills to Weapons makes Skills the previous tab, so a `Back` from Weapons
    // returns there.
    if (_mainMenu) _mainMenu->TryOpenMenu(_mainMenu->PreviousMenu);
    Close(false);
}

void MainMenuButton::Describe(hf::Fields& fields) {
    fields.Optional("MenuTypeID", MenuTypeID);
    fields.Required("_animator", _animator);
    fields.Required("_button", _button);
    fields.Required("_image", _image);
    fields.Required("_nameText", _nameText);
    fields.Optional("_blackMat", _blackMat);
    fields.Optional("_notificator", _notificator);
    fields.Constructor(this, &MainMenuButton::Constructor);
}

void MainMenuButton::Constructor(ISoundEffectService& sound, IVibrationService& vibration) {
    _sound = &sound;
    _vibration = &vibration;
}

void MainMenuButton::OnCreated() {
    _button->Clicked.Connect(*this, [this] { TryOpenMenu(); });
}

void MainMenuButton::Init(MainMenu& mainMenu) {
    _mainMenu = &mainMenu;
}

void MainMenuButton::Select() {
    if (_isSelected) return;
    _image->SetMaterial(nullptr);
    _nameText->SetMaterial(nullptr);
    _isSelected = true;
    _animator->SetBool("Selected", true);
}

void MainMenuButton::UnSelect(bool startup) {
    // Startup forces the unselected material and animator flag onto a button whose `_isSelected`
    // is still false.
    if (!_isSelected && !startup) return;
    _image->SetMaterial(_blackMat.Shared());
    _nameText->SetMaterial(_blackMat.Shared());
    _isSelected = false;
    _animator->SetBool("Selected", false);
}

void MainMenuButton::TryOpenMenu() {
    if (_isSelected) return;
    if (_sound) _sound->Click();
    if (_vibration) _vibration->LightImpact(false);
    if (_mainMenu) _mainMenu->TryOpenMenu(MenuTypeID);
}

void MainMenu::Describe(hf::Fields& fields) {
    fields.Optional("_menuButtons", _menuButtons);
    fields.Optional("_lobbyMenus", _lobbyMenus);
}

void MainMenu::Init(hive::LobbyHud& lobbyHud) {
    // Set before the menus are initialised, because `LocationMenu::Init` dereferences
    // `LobbyHud()`.
    _lobbyHud = &lobbyHud;
    for (auto& button : _menuButtons) button->Init(*this);
    for (auto& button : _menuButtons) button->UnSelect(true);
    for (auto& menu : _lobbyMenus) menu->Init(*this);
    TryOpenMenu(MenuTypeID::Location);
}

void MainMenu::TryOpenMenu(hive::MenuTypeID id) {
    PreviousMenu = CurrentMenuTypeID;
    CurrentMenuTypeID = id;
    for (auto& buttonRef : _menuButtons) {
        MainMenuButton& button = *buttonRef;
        LobbyMenu* menu = GetMenu(button.MenuTypeID);
        // A button without a menu throws even when a different tab was asked for, since the loop
        // looks up a menu for each button it visits.
        if (!menu) throw hf::InvalidOperationError("No menu for " + hf::EnumName(button.MenuTypeID));
        if (button.MenuTypeID == id) {
            button.Select();
            menu->Open();
        } else {
            button.UnSelect(false);
            menu->Close(false);
        }
    }
}

LobbyMenu* MainMenu::GetMenu(hive::MenuTypeID id) const {
    for (const auto& menu : _lobbyMenus)
        if (auto* m = menu.TryGet(); m && m->MenuTypeID() == id) return m;
    return nullptr;
}

}  // namespace hive
