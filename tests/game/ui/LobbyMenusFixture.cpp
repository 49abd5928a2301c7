/*
 * Builds the lobby's profile services over an in-memory profile, binds them for injection and
 * opens the menus from their templates. BuildLobby has to run first, since the openers need its
 * container, interface root and main menu. The openers and Press each run a frame before they
 * return, so a test reads the state after that frame.
 */
#include "game/ui/LobbyMenusFixture.h"

#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/ui/lobby/LobbyMenu.h"
#include "game/ui/skills/SkillsMenu.h"
#include "game/ui/weapons/WeaponsMenu.h"

namespace hive::test {

void LobbyMenusTest::BuildLobby() {
    // A test that has already pointed the store at its own copy of the assets keeps it; otherwise
    // the default one is loaded here, because the static data below is read from it.
    if (!_assets) Assets();
    _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
    _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
    _wallet = std::make_unique<WalletService>(_progress, *_saveLoad);
    _weapons = std::make_unique<WeaponsService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
    _skills = std::make_unique<SkillService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
    _tutorials = std::make_unique<TutorialService>(_progress, *_saveLoad);
    // Gives the equipped weapon its entry in the profile's unlocked weapons. Tests reach that
    // entry as the front of the list to change its level.
    _weapons->UnlockWeapon(_weapons->EquippedWeapon());
    _container.Bind<IPersistenceProgressService>().FromInstance<IPersistenceProgressService>(_progress);
    _container.Bind<ISaveLoadService>().FromInstance<ISaveLoadService>(*_saveLoad);
    _container.Bind<IWalletService>().FromInstance<IWalletService>(*_wallet);
    _container.Bind<IWeaponsService>().FromInstance<IWeaponsService>(*_weapons);
    _container.Bind<ISkillService>().FromInstance<ISkillService>(*_skills);
    _container.Bind<ITutorialService>().FromInstance<ITutorialService>(*_tutorials);
    _container.Bind<IAnalyticsTracker>().FromInstance<IAnalyticsTracker>(_tracker);
    // Comes before the main menu is created, as that object hangs under the interface root.
    Build();
    // The menus only keep the main menu to go back; a bare one serves.
    _mainMenuObject = &Rt().CreateObject("MainMenu", &UiRootObject());
    _mainMenu = &_mainMenuObject->AddComponent<MainMenu>();
}

// The template has to carry a T on its root object, since the component is used without a check.
// Init comes before Open, so the menu knows its main menu by the time it is shown.
template <class T>
static T& OpenMenu(LobbyMenusTest&, hf::AssetStore& assets, hf::IResolver& resolver, hf::SceneObject& root,
                   MainMenu& mainMenu, const char* path) {
    hf::InstantiateOptions options;
    options.parent = &root;
    options.resolver = &resolver;
    auto& object = hf::Instantiate(assets.LoadTemplate(path), options);
    T& menu = *object.GetComponent<T>();
    menu.Init(mainMenu);
    menu.Open();
    return menu;
}

WeaponsMenu& LobbyMenusTest::OpenWeaponsMenu() {
    auto& menu = OpenMenu<WeaponsMenu>(*this, *_assets, _container, UiRootObject(), *_mainMenu,
                                       "Hud/Lobby/WeaponsMenu");
    Step();
    return menu;
}

SkillsMenu& LobbyMenusTest::OpenSkillsMenu() {
    auto& menu =
        OpenMenu<SkillsMenu>(*this, *_assets, _container, UiRootObject(), *_mainMenu, "Hud/Lobby/SkillsMenu");
    Step();
    return menu;
}

void LobbyMenusTest::Press(hf::SceneObject& button) {
    auto* b = button.GetComponent<hf::Button>();
    // Ends this helper only; the calling test is marked as failed but goes on after the call.
    ASSERT_NE(b, nullptr) << button.Path() << " is no button";
    b->Press();
    Step();
}

// Throws instead of returning null, so a mistyped path ends the test with both the path and its
// root in the message.
hf::SceneObject& LobbyMenusTest::Find(hf::SceneObject& root, std::string_view path) {
    hf::SceneObject* found = root.Find(path);
    if (!found) throw hf::KeyNotFoundError("no object " + std::string(path) + " under " + root.Path());
    return *found;
}

}  // namespace hive::test
