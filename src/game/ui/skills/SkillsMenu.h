#pragma once
// The skills tab of the lobby: the collection, the priced start of a roulette and the choice window.
#include "game/ui/lobby/LobbyMenu.h"

namespace hf {
class Button;
}

namespace hive {

class ISoundEffectService;
class IWindowService;
class ISkillService;
class IWalletService;
class SkillsChooseWindow;
class SkillsCollectionViewer;
class StartCollectSkillsButton;
struct ParameterBonusStaticData;

/// Pays for a roulette, opens the choice window and scrolls to the skill chosen there.
class SkillsMenu : public LobbyMenu {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService, IWindowService& windowService,
                     ISkillService& skillService);
    void OnCreated() override;

    hive::MenuTypeID MenuTypeID() const override { return hive::MenuTypeID::Skills; }
    void Init(MainMenu& mainMenu) override;
    void CloseMenu();
    void StartCollect();
    void OnSuccessCollect(const ParameterBonusStaticData& skill);

    SkillsCollectionViewer& CollectionViewer() const { return *_skillsCollectionViewer; }
    StartCollectSkillsButton& StartButton() const { return *_startCollectSkillsButton; }
    /// The last choice window opened, or null once it is gone.
    hf::Ref<hive::SkillsChooseWindow> SkillsChooseWindow;

private:
    hf::Ref<SkillsCollectionViewer> _skillsCollectionViewer;
    hf::Ref<StartCollectSkillsButton> _startCollectSkillsButton;
    hf::Ref<hf::Button> _closeButton;
    ISoundEffectService* _soundEffectService = nullptr;
    IWindowService* _windowService = nullptr;
    ISkillService* _skillService = nullptr;
};

/// The skills tab button: its notifier shows while a roulette can be paid.
class SkillsMenuButton : public MainMenuButton {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISkillService& skillService, IWalletService& walletService);
    void OnDestroyed() override;

    void Init(MainMenu& mainMenu) override;
    void CheckForShowIndicators();

private:
    bool _isSubscribed = false;
    ISkillService* _skillService = nullptr;
    IWalletService* _walletService = nullptr;
};

}  // namespace hive
