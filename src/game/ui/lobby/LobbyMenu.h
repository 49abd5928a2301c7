#pragma once
// The tabs of the lobby: the location, weapons and skills menus and the bar that switches them.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Button;
class Image;
class Text;
class UiMaterial;
}  // namespace hf

namespace hive {

class ISoundEffectService;
class IVibrationService;
class LobbyHud;
class MainMenu;

HF_ENUM(MenuTypeID, int, Location = 0, Weapons = 1, Skills = 2)

/// One menu of the lobby; each concrete menu names its own tab.
class LobbyMenu : public hf::Component {
public:
    virtual hive::MenuTypeID MenuTypeID() const = 0;
    /// Keeps the main menu, then closes with force.
    virtual void Init(MainMenu& mainMenu);
    virtual void Open();
    virtual void Close(bool force);
    /// Opens the previous tab, then closes this menu.
    void Back();
    bool IsOpened() const { return _isOpened; }

protected:
    MainMenu* Main() const { return _mainMenu; }

private:
    bool _isOpened = false;
    MainMenu* _mainMenu = nullptr;
};

/// A tab button; the weapons and skills tabs add their mark.
class MainMenuButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& sound, IVibrationService& vibration);
    void OnCreated() override;

    virtual void Init(MainMenu& mainMenu);
    void Select();
    void UnSelect(bool startup);
    /// The click: ignored while selected.
    void TryOpenMenu();
    bool IsSelected() const { return _isSelected; }

    hive::MenuTypeID MenuTypeID = hive::MenuTypeID::Location;

protected:
    MainMenu* Main() const { return _mainMenu; }
    hf::Ref<hf::SceneObject> _notificator;

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::Image> _image;
    hf::Ref<hf::Text> _nameText;
    hf::AssetRef<hf::UiMaterial> _blackMat;
    MainMenu* _mainMenu = nullptr;
    bool _isSelected = false;
    ISoundEffectService* _sound = nullptr;
    IVibrationService* _vibration = nullptr;
};

/// The tab bar and its menus; exactly one tab is open after `Init`.
class MainMenu : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Init(hive::LobbyHud& lobbyHud);
    void TryOpenMenu(hive::MenuTypeID id);
    /// The first menu of that type, or null.
    LobbyMenu* GetMenu(hive::MenuTypeID id) const;

    hive::LobbyHud* LobbyHud() const { return _lobbyHud; }
    hive::MenuTypeID CurrentMenuTypeID = hive::MenuTypeID::Location;
    hive::MenuTypeID PreviousMenu = hive::MenuTypeID::Location;

private:
    std::vector<hf::Ref<MainMenuButton>> _menuButtons;
    std::vector<hf::Ref<LobbyMenu>> _lobbyMenus;
    hive::LobbyHud* _lobbyHud = nullptr;
};

}  // namespace hive
