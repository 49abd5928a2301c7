/*
 * Connects the weapons tab and its menu button to the weapons service and the wallet. The menu
 * listens only while enabled, passes each change on to its card container, and opens the details
 * window when a card is clicked. The button subscribes once in Init and keeps listening until it
 * is destroyed, recomputing its two marks on every signal. In both classes a flag pairs each
 * connect with one disconnect.
 */
#include "game/ui/weapons/WeaponsMenu.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponSpecsWindow.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

void WeaponsMenu::Describe(hf::Fields& fields) {
    fields.Required("_cardsContainer", _cardsContainer);
    fields.Constructor(this, &WeaponsMenu::Constructor);
}

void WeaponsMenu::Constructor(IWalletService& walletService, IWindowService& windowService,
                              IWeaponsService& weaponsService) {
    _walletService = &walletService;
    _windowService = &windowService;
    _weaponsService = &weaponsService;
}

void WeaponsMenu::OnEnabled() {
    Subscribe();
}

void WeaponsMenu::OnDisabled() {
    UnSubscribe();
}

void WeaponsMenu::Subscribe() {
    // A null service means Constructor has not run yet. Nothing is connected and the flag stays
    // false, so a later enable can still subscribe.
    if (_isSubscribed || !_weaponsService) return;
    _weaponsService->EquippedChanged().Connect(this, &WeaponsMenu::UpdateView);
    _walletService->WalletChanged().Connect(this, &WeaponsMenu::UpdateView);
    _cardsContainer->CardClicked.Connect(this, &WeaponsMenu::TryShowSpecsWindow);
    _isSubscribed = true;
}

void WeaponsMenu::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _weaponsService->EquippedChanged().Disconnect(this, &WeaponsMenu::UpdateView);
    _walletService->WalletChanged().Disconnect(this, &WeaponsMenu::UpdateView);
    // Resolved with TryGet because the container may already be gone when the menu is disabled
    // during teardown.
    if (WeaponCardsContainer* container = _cardsContainer.TryGet())
        container->CardClicked.Disconnect(this, &WeaponsMenu::TryShowSpecsWindow);
}

void WeaponsMenu::Init(MainMenu& mainMenu) {
    LobbyMenu::Init(mainMenu);
    // The cards must exist before the container is marked as initialized.
    _cardsContainer->BuildCards();
    _cardsContainer->MarkInitialized();
}

void WeaponsMenu::Open() {
    LobbyMenu::Open();
    _cardsContainer->UpdateCards();
}

void WeaponsMenu::UpdateView() {
    _cardsContainer->UpdateCards();
}

// Runs for a clicked card: opens the window through the window service, finds its component, fills
// it and then listens for its closing.
void WeaponsMenu::TryShowSpecsWindow(const WeaponStaticData& weapon) {
    hf::RectTransform& rect = _windowService->Open(WindowTypeId::WeaponSpecsWindow);
    auto* window = rect.Object().GetComponent<WeaponSpecsWindow>();
    // The service has already opened the window by now, so a template without the component fails
    // loudly instead of leaving an unfilled window on screen unnoticed.
    if (!window) throw hf::InvalidOperationError("the weapon details window template has no WeaponSpecsWindow");
    window->Show(weapon);
    // Show takes the weapon off the new list, and this menu does not subscribe to that list.
    // Refreshing on close brings the cards up to date even when nothing was equipped or bought.
    window->Closed.Connect(this, &WeaponsMenu::UpdateView);
}

void WeaponsMenuButton::Describe(hf::Fields& fields) {
    MainMenuButton::Describe(fields);
    fields.Required("_canUpgradeIndicator", _canUpgradeIndicator);
    fields.Constructor(this, &WeaponsMenuButton::Constructor);
}

void WeaponsMenuButton::Constructor(IWeaponsService& weaponsService, IWalletService& walletService) {
    _weaponsService = &weaponsService;
    _walletService = &walletService;
}

void WeaponsMenuButton::Init(MainMenu& mainMenu) {
    MainMenuButton::Init(mainMenu);
    // A repeated Init must not connect the handlers twice, but it still refreshes the marks below.
    if (!_isSubscribed) {
        _weaponsService->NewWeaponsListUpdated().Connect(this, &WeaponsMenuButton::CheckForShowIndicators);
        _weaponsService->EquippedChanged().Connect(this, &WeaponsMenuButton::CheckForShowIndicators);
        _walletService->WalletChanged().Connect(this, &WeaponsMenuButton::CheckForShowIndicators);
        _isSubscribed = true;
    }
    CheckForShowIndicators();
}

// The connections are dropped here and not on disable, so the marks keep following the services
// while the button is disabled.
void WeaponsMenuButton::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _weaponsService->NewWeaponsListUpdated().Disconnect(this, &WeaponsMenuButton::CheckForShowIndicators);
    _weaponsService->EquippedChanged().Disconnect(this, &WeaponsMenuButton::CheckForShowIndicators);
    _walletService->WalletChanged().Disconnect(this, &WeaponsMenuButton::CheckForShowIndicators);
}

void WeaponsMenuButton::CheckForShowIndicators() {
    // Only the equipped weapon counts. A wallet change can alter the answer as much as a weapon
    // swap can, which is why Init connects both signals.
    _canUpgradeIndicator->SetActive(_weaponsService->CanUpgrade(_weaponsService->EquippedWeapon()));
    // The notifier may be absent; the upgrade mark is then still updated.
    if (hf::SceneObject* notificator = _notificator.TryGet())
        notificator->SetActive(_weaponsService->HasNewWeapons());
}

}  // namespace hive
