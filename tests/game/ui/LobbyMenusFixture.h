#pragma once
// The interface of the lobby with the real profile services over a profile in memory: the weapons and
// skills menus, their windows and the tutorial steps run against them.
#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticService.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/SkillService.h"
#include "game/profile/TutorialService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/UiGameFixture.h"

namespace hive {
class MainMenu;
class SkillsMenu;
class WeaponsMenu;
}  // namespace hive

namespace hive::test {

class LobbyMenusTest : public UiGameTest {
protected:
    /// A new profile of the balance's defaults with its default weapon unlocked, the services bound and
    /// an interface root.
    void BuildLobby();
    /// The menu's template under the interface root, initialised and open.
    WeaponsMenu& OpenWeaponsMenu();
    SkillsMenu& OpenSkillsMenu();
    /// Clicks `button` as a finger would, and runs the frame.
    void Press(hf::SceneObject& button);
    hf::SceneObject& Find(hf::SceneObject& root, std::string_view path);

    PlayerData& Profile() { return *_progress.GetPlayerData(); }
    void SetCoins(int coins) { Profile().PlayerWallet.Coins.Amount = coins; }
    void SetGems(int gems) { Profile().PlayerWallet.Gems.Amount = gems; }

    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    AnalyticService _silentAnalytics;
    AnalyticsTracker _tracker{_silentAnalytics};
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<WalletService> _wallet;
    std::unique_ptr<WeaponsService> _weapons;
    std::unique_ptr<SkillService> _skills;
    std::unique_ptr<TutorialService> _tutorials;
    hf::SceneObject* _mainMenuObject = nullptr;
    MainMenu* _mainMenu = nullptr;
};

}  // namespace hive::test
