/*
 * Carries out the battle states' entries and exits. The perk and pause states set the time scale
 * to 0 on entry and back to 1 on exit, and hide the window they opened. The perk state also counts
 * down in Update before its window opens, and swaps the heads-up display for that window.
 */
#include "game/flow/states/BattleStates.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/PlayerService.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerUndeadControl.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/perks/PerkCollectWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

namespace {

template <class TWindow>
TWindow& WindowOf(hf::RectTransform& rect) {
    // Looks the component up on the opened window's own object, and throws if the template lacks
    // it, so callers get a valid reference.
    auto* window = rect.Object().GetComponent<TWindow>();
    if (!window) throw hf::InvalidOperationError("the window template has no " + hf::TypeNameOf<TWindow>());
    return *window;
}

}  // namespace

void PlayBattleState::Enter() {
    if (GameHud* hud = _gameFactory.GameHud()) hud->UnHide();
}

void PerkCollectBattleState::Enter() {
    const PlayerParameters& params = _staticData.Balance().DefaultParameters.Player;
    _soundEffectService.LevelUP();
    _activatePerkWindowTimer = TimeToShowPerkWindow;
    // Cleared so that Exit finds no window from an earlier entry if this one ends before the wait
    // is over.
    _perkCollectWindow = {};
    if (Player* player = _playerService.Player()) {
        player->UndeadControl().EnableUndead(0);
        player->PickableCollector().SetRadius(params.PickableMagnetRadius);
    }
    _runtime.SetTimeScale(0);
}

void PerkCollectBattleState::Update() {
    if (_activatePerkWindowTimer < 0) return;
    // Unscaled time is needed because Enter set the time scale to 0, and scaled time would never
    // run the timer down. With frames of 0.3 s the timer goes 0.8, 0.5, 0.2, -0.1, so the window
    // opens on the third update.
    _activatePerkWindowTimer -= _runtime.GetTime().unscaledDeltaTime;
    if (_activatePerkWindowTimer <= 0) {
        // Negative from here on, so the window opens once per entry.
        _activatePerkWindowTimer = -1;
        ShowPerkWindow();
    }
}

void PerkCollectBattleState::ShowPerkWindow() {
    _analytics.TrackPerkWindowOpen();
    PerkCollectWindow& window =
        WindowOf<PerkCollectWindow>(_windowService.Open(WindowTypeId::PerkCollectWindow));
    _perkCollectWindow = hf::Ref<PerkCollectWindow>(&window);
    window.Init();
    if (GameHud* hud = _gameFactory.GameHud()) hud->Hide();
}

void PerkCollectBattleState::Exit() {
    const PlayerParameters& params = _staticData.Balance().DefaultParameters.Player;
    if (PerkCollectWindow* window = _perkCollectWindow.TryGet()) window->Hide();
    _perkCollectWindow = {};
    // Replaces the value of 0 given on entry with the configured time after a level-up.
    if (Player* player = _playerService.Player())
        player->UndeadControl().EnableUndead(params.UndeadAfterLevelUpTime);
    if (GameHud* hud = _gameFactory.GameHud()) hud->UnHide();
    // The machine exits the old state before it enters the next, so a pause entered from here
    // still ends up with a time scale of 0.
    _runtime.SetTimeScale(1);
}

void PauseBattleState::Enter() {
    _runtime.SetTimeScale(0);
    InitWindow();
}

void PauseBattleState::InitWindow() {
    PauseWindow& window = WindowOf<PauseWindow>(_windowService.Open(WindowTypeId::PauseWindow));
    _pauseWindow = hf::Ref<PauseWindow>(&window);
    window.Init();
}

// Needs no check that the window still exists: TryGet skips a missing one, and time runs again
// either way.
void PauseBattleState::Exit() {
    _runtime.SetTimeScale(1);
    if (PauseWindow* window = _pauseWindow.TryGet()) window->Hide();
    _pauseWindow = {};
}

}  // namespace hive
