/*
 * Plays the lobby's start-up steps in one coroutine, each awaited before the next begins.
 * `Sequence` skips a step that has nothing to show; the steps switch tabs through the `MainMenu`
 * of `_lobbyHud` and open windows through the window service. `_sequence` stays running
 * throughout, so `IsActive` also covers the pauses and the time a window is open.
 */
#include "game/ui/lobby/LobbyStartupInfoControl.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LastLevelRecord.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/lobby/LobbyMenu.h"
#include "game/ui/lobby/LocationMenu.h"
#include "game/ui/tutorials/TutorialsChainController.h"
#include "game/ui/windows/LastLevelInfoWindow.h"
#include "game/ui/windows/NewWeaponWindow.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

void LobbyStartupInfoControl::Describe(hf::Fields& fields) {
    fields.Required("_lobbyHud", _lobbyHud);
    fields.Optional("_tutorialsChain", _tutorialsChain);
    fields.Constructor(this, &LobbyStartupInfoControl::Constructor);
}

void LobbyStartupInfoControl::Constructor(IWeaponsService& weaponsService, IWindowService& windowService,
                                          ILevelLoopService& levelLoopService,
                                          ILevelManagerService& levelManager) {
    _weaponsService = &weaponsService;
    _windowService = &windowService;
    _levelLoopService = &levelLoopService;
    _levelManager = &levelManager;
}

void LobbyStartupInfoControl::OnStarted() {
    _sequence = StartRoutine(Sequence());
}

hf::Routine LobbyStartupInfoControl::Sequence() {
    co_await hf::NextFrame{};
    if (const LastLevelRecord* record = _levelLoopService->LastLevelRecord())
        co_await LastLevelRoutine(*record);
    if (auto* chain = _tutorialsChain.TryGet()) co_await chain->ShowRoutine();
    co_await hf::Seconds{0.33};
    if (_weaponsService->HasNewWeapons()) co_await NewWeaponRoutine();
    co_await hf::NextFrame{};
    _sequence = {};
}

// The record is taken by value, so the coroutine keeps its own copy across the waits.
hf::Routine LobbyStartupInfoControl::LastLevelRoutine(LastLevelRecord record) {
    co_await hf::NextFrame{};
    auto* window =
        _windowService->Open(WindowTypeId::LastLevelInfoWindow).Object().GetComponent<LastLevelInfoWindow>();
    if (!window) throw hf::InvalidOperationError("the last-level window has no LastLevelInfoWindow");
    window->Init(record, _lobbyHud->WalletViewer());
    bool wasCurrentProgressLevel = record.WasCurrentProgressLevel();
    MainMenu& mainMenu = _lobbyHud->MainMenu();
    mainMenu.TryOpenMenu(MenuTypeID::Location);
    auto* locationMenu = dynamic_cast<LocationMenu*>(mainMenu.GetMenu(MenuTypeID::Location));
    if (!locationMenu) throw hf::ArgumentError("locationMenu == null");
    LevelSelector& selector = locationMenu->LevelSelector();
    // The level just played is shown while the window is up; the move to the new level waits until
    // it closes.
    selector.SelectLevel(record.LastLevelIndex(), false);
    hf::Ref<LastLevelInfoWindow> windowRef = window;
    // Either a destroyed or a deactivated window ends the wait.
    co_await hf::Until([&windowRef] { return !windowRef || !windowRef->IsActive(); });
    // At normal time scale this outlasts the 0.4 s change animation begun by the selection above;
    // were that still running, the next `SelectLevel` would get no animation.
    co_await hf::Seconds{0.5};
    if (wasCurrentProgressLevel) {
        selector.SelectLevel(_levelManager->LevelProgress(), true);
        // Longer than the 1.1 s new-level animation, so the sequence doesn't move on in the middle
        // of it.
        co_await hf::Seconds{1.5};
    }
}

hf::Routine LobbyStartupInfoControl::NewWeaponRoutine() {
    // `front()` needs a non-empty list, which `Sequence` checks through `HasNewWeapons`. One
    // weapon is shown per run, even with several waiting.
    WeaponTypeID weapon = _weaponsService->NewWeapons().front();
    auto* window =
        _windowService->Open(WindowTypeId::NewWeaponWindow).Object().GetComponent<NewWeaponWindow>();
    if (!window) throw hf::InvalidOperationError("the new-weapon window has no NewWeaponWindow");
    MainMenu* mainMenu = &_lobbyHud->MainMenu();
    window->Init(_weaponsService->GetWeaponStaticData(weapon),
                 [mainMenu] { mainMenu->TryOpenMenu(MenuTypeID::Weapons); });
    hf::Ref<hf::SceneObject> windowObject = &window->Object();
    // Unlike the last-level wait, deactivating the window isn't enough here: the object must be
    // gone.
    co_await hf::Until([&windowObject] { return !windowObject; });
}

}  // namespace hive
