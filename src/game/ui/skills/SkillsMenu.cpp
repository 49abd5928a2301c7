/*
 * Connects the skills tab of the lobby to the choice window and keeps the tab button's indicator
 * current. StartCollect gets an offer from the skill service, opens the window and passes it the
 * offer with a callback; after the choice that callback scrolls the collection to the new skill.
 * SkillsMenuButton works separately: it listens to the wallet and to the skill service, and shows
 * its indicator while a new skill can be collected.
 */
#include "game/ui/skills/SkillsMenu.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/feedback/SoundEffectService.h"
#include "game/profile/SkillService.h"
#include "game/profile/WalletService.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/skills/SkillsCollectionViewer.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

void SkillsMenu::Describe(hf::Fields& fields) {
    fields.Required("_skillsCollectionViewer", _skillsCollectionViewer);
    fields.Required("_startCollectSkillsButton", _startCollectSkillsButton);
    fields.Optional("_closeButton", _closeButton);
    fields.Constructor(this, &SkillsMenu::Constructor);
}

void SkillsMenu::Constructor(ISoundEffectService& soundEffectService, IWindowService& windowService,
                             ISkillService& skillService) {
    _soundEffectService = &soundEffectService;
    _windowService = &windowService;
    _skillService = &skillService;
}

// The close button is optional in the template, so a menu without one simply connects nothing.
void SkillsMenu::OnCreated() {
    if (hf::Button* close = _closeButton.TryGet()) close->Clicked.Connect(*this, [this] { CloseMenu(); });
}

// The collection is built here, so the slots that OnSuccessCollect navigates to already exist when
// a choice is made.
void SkillsMenu::Init(MainMenu& mainMenu) {
    LobbyMenu::Init(mainMenu);
    _startCollectSkillsButton->InitSkillCollectButton(*this);
    _skillsCollectionViewer->InitContainers();
}

void SkillsMenu::CloseMenu() {
    _soundEffectService->Click();
    Back();
}

// The offer is fetched before the window opens, and the window shows nothing of it until its Init
// call at the end.
void SkillsMenu::StartCollect() {
    SkillList offer = _skillService->StartBuy();
    hf::RectTransform& rect = _windowService->Open(WindowTypeId::ChooseSkillWindow);
    // The namespace is needed because this class has a member of the same name, which hides the
    // type inside its methods.
    auto* window = rect.Object().GetComponent<hive::SkillsChooseWindow>();
    if (!window)
        throw hf::InvalidOperationError("the skill choice window template has no SkillsChooseWindow");
    // Stored before window->Init, so the member already points to the window when the first roll
    // starts.
    SkillsChooseWindow = window;
    _soundEffectService->Whoosh();
    // The callback captures this menu, so the menu has to stay alive until the player has chosen.
    window->Init(offer, [this](const ParameterBonusStaticData& skill) { OnSuccessCollect(skill); });
}

void SkillsMenu::OnSuccessCollect(const ParameterBonusStaticData& skill) {
    _skillsCollectionViewer->NavigateTo(skill);
}

void SkillsMenuButton::Describe(hf::Fields& fields) {
    MainMenuButton::Describe(fields);
    fields.Constructor(this, &SkillsMenuButton::Constructor);
}

void SkillsMenuButton::Constructor(ISkillService& skillService, IWalletService& walletService) {
    _skillService = &skillService;
    _walletService = &walletService;
}

// The flag keeps a second Init from connecting the handlers twice, while the indicator is
// refreshed on each call.
void SkillsMenuButton::Init(MainMenu& mainMenu) {
    MainMenuButton::Init(mainMenu);
    if (!_isSubscribed) {
        _walletService->WalletChanged().Connect(this, &SkillsMenuButton::CheckForShowIndicators);
        // A collected skill raises the next price without touching the wallet.
        _skillService->Collected().Connect(this, &SkillsMenuButton::CheckForShowIndicators);
        _isSubscribed = true;
    }
    // The signals report only later changes, so the starting state has to be worked out here.
    CheckForShowIndicators();
}

// Both connections are made together under one flag and are removed together; a button that was
// never initialised skips this.
void SkillsMenuButton::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _walletService->WalletChanged().Disconnect(this, &SkillsMenuButton::CheckForShowIndicators);
    _skillService->Collected().Disconnect(this, &SkillsMenuButton::CheckForShowIndicators);
}

// Handles both signals by asking the service afresh, so it does not matter which one was raised. A
// template without an indicator is left alone.
void SkillsMenuButton::CheckForShowIndicators() {
    if (hf::SceneObject* notificator = _notificator.TryGet())
        notificator->SetActive(_skillService->CanCollectNew());
}

}  // namespace hive
