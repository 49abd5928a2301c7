#pragma once
// The weapons tab of the lobby: the cards, their refresh and the details window of a tapped card.
#include "game/ui/lobby/LobbyMenu.h"

namespace hive {

class IWalletService;
class IWindowService;
class IWeaponsService;
class WeaponCardsContainer;
struct WeaponStaticData;

/// Refreshes its cards on equip and wallet changes while it is enabled.
class WeaponsMenu : public LobbyMenu {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWalletService& walletService, IWindowService& windowService,
                     IWeaponsService& weaponsService);
    void OnEnabled() override;
    void OnDisabled() override;

    hive::MenuTypeID MenuTypeID() const override { return hive::MenuTypeID::Weapons; }
    void Init(MainMenu& mainMenu) override;
    void Open() override;
    void UpdateView();
    void TryShowSpecsWindow(const WeaponStaticData& weapon);

    WeaponCardsContainer& CardsContainer() const { return *_cardsContainer; }

private:
    void Subscribe();
    void UnSubscribe();

    hf::Ref<WeaponCardsContainer> _cardsContainer;
    bool _isSubscribed = false;
    IWalletService* _walletService = nullptr;
    IWindowService* _windowService = nullptr;
    IWeaponsService* _weaponsService = nullptr;
};

/// The weapons tab button: a mark when the equipped weapon can be upgraded, a notifier for new weapons.
class WeaponsMenuButton : public MainMenuButton {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWeaponsService& weaponsService, IWalletService& walletService);
    void OnDestroyed() override;

    void Init(MainMenu& mainMenu) override;
    void CheckForShowIndicators();

private:
    hf::Ref<hf::SceneObject> _canUpgradeIndicator;
    bool _isSubscribed = false;
    IWeaponsService* _weaponsService = nullptr;
    IWalletService* _walletService = nullptr;
};

}  // namespace hive
