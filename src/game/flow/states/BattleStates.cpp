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
#include "game/level/player/Player.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

void PlayBattleState::Enter() {}

void PerkCollectBattleState::Enter() {
    _soundEffectService.LevelUP();
    _activatePerkWindowTimer = TimeToShowPerkWindow;
    _perkCollectWindow = {};
    _runtime.SetTimeScale(0);
}

void PerkCollectBattleState::Update() {
    if (_activatePerkWindowTimer < 0) return;
    _activatePerkWindowTimer -= _runtime.GetTime().unscaledDeltaTime;
    if (_activatePerkWindowTimer <= 0) {
        // Negative from here on, so the window opens once per entry.
        _activatePerkWindowTimer = -1;
        ShowPerkWindow();
    }
}

void PerkCollectBattleState::ShowPerkWindow() {
    _analytics.TrackPerkWindowOpen();
}

void PerkCollectBattleState::Exit() {
    _perkCollectWindow = {};
    _runtime.SetTimeScale(1);
}

void PauseBattleState::Enter() {
    _runtime.SetTimeScale(0);
    InitWindow();
}

void PauseBattleState::InitWindow() {}

void PauseBattleState::Exit() {
    _runtime.SetTimeScale(1);
    _pauseWindow = {};
}

}  // namespace hive
