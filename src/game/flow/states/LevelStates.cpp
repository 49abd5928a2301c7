/*
 * Carries a level from the player's arrival to its result. The start and continue states both
 * build a player through `PlayerSetUp`, aim the camera at it and then enter `LevelLoopState` and
 * `PlayBattleState`. The loop state forwards updates to the level loop service while its
 * controllers are active, and on leaving it puts the battle machine into waiting. The lose and
 * victory states share `GetReward` and `PayReward`, and they keep the result in `_reward` so that
 * the loop service, the window and the wallet all get the same amounts.
 */
#include "game/flow/states/LevelStates.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/flow/BattleStateMachine.h"
#include "game/flow/LevelControllers.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/BattleStates.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/ServiceExtensions.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraService.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/characters/Health.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/weapons/AttackControl.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/windows/VictoryWindow.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

// Registers the player with the player service as the last step, so whoever fetches it there finds
// health, magnet radius and weapon already set. `Init` runs before these parts are configured.
// `isStart` picks how the position is fixed: a start stores it as the start position, while a
// continue writes it to the transform again.
Player& PlayerSetUp::InitPlayer(hf::Vec3 position, bool isStart) {
    const PlayerParameters& params = _staticData.Balance().DefaultParameters.Player;
    Player& player = _gameFactory.CreatePlayer(position, hf::Quat(1, 0, 0, 0), _areaContext.Objects().Root());
    player.Init();
    if (isStart) player.SetStartPosition(position);
    player.Health().Init(params.MaxHealth);
    player.PickableCollector().SetRadius(params.PickableMagnetRadius);
    player.AttackControl().EquipWeapon(_weaponsService.GetWeaponStaticData(_weaponsService.EquippedWeapon()));
    // Writing the transform moves the body with it.
    if (!isStart) player.Object().SetPosition(position);
    _playerService.SetPlayer(&player);
    return player;
}

// Publishes the area's camera through the camera service, then gives its controller the player's
// object as the target. A continue has to run this again, because the target must be the new
// player's object and not the one that was replaced.
void PlayerSetUp::InitCamera(Player& player) {
    _cameraService.SetCamera(&_areaContext.Camera());
    _areaContext.Camera().GameCameraController().SetGameCamera(&player.Object(), 0);
}

RewardContainer GetReward(ILevelLoopService& levelLoopService, float multiplier) {
    float score = levelLoopService.TasksProcessor().CompletedPercent();
    // This is a copy, so the additions and the multiplier below leave the level's reward config as
    // it was.
    RewardContainer reward = levelLoopService.CurrentLevelData().RewardConfig.GetRewardContainer(score);
    // The wallet's takings join before `Mult`, so the multiplier covers them too: with 100 coins
    // from the config and 40 in the level wallet, the 0.5 of a lost level applies to 140, not to
    // 100.
    reward.CoinsRewards += levelLoopService.LevelWallet().GetCurrencyAmount(CurrencyTypeID::Coin, 1.0f);
    reward.GemsRewards += levelLoopService.LevelWallet().GetCurrencyAmount(CurrencyTypeID::Gem, 1.0f);
    reward.Mult(multiplier);
    return reward;
}

namespace {

// Adds to the profile wallet on each call and keeps no record of having paid, so a caller must
// make sure it runs once per result. The lose state does so with `_isWindowCreated`, the victory
// state by calling it from `Enter`.
void PayReward(IWalletService& wallet, const RewardContainer& reward) {
    wallet.Add(CurrencyTypeID::Coin, reward.CoinsRewards);
    wallet.Add(CurrencyTypeID::Gem, reward.GemsRewards);
}

// Finds the typed window component on the object that the window service opened. A template
// without it ends in an exception naming the missing type, so callers can use the reference
// without a null check.
template <class TWindow>
TWindow& WindowOf(hf::RectTransform& rect) {
    auto* window = rect.Object().GetComponent<TWindow>();
    if (!window) throw hf::InvalidOperationError("the window template has no " + hf::TypeNameOf<TWindow>());
    return *window;
}

}  // namespace

StartLevelState::StartLevelState(BattleStateMachine& battleStateMachine, LevelStateMachine& levelStateMachine,
                                 IGameFactory& gameFactory, IPlayerService& playerService,
                                 IAreaContext& areaContext, ICameraService& cameraService,
                                 IStaticDataService& staticData, ILevelLoopService& levelLoopService,
                                 IWeaponsService& weaponsService, ILevelManagerService& levelManager,
                                 IAnalyticsTracker& analytics)
    : _battleStateMachine(battleStateMachine),
      _levelStateMachine(levelStateMachine),
      _areaContext(areaContext),
      _levelLoopService(levelLoopService),
      _levelManager(levelManager),
      _analytics(analytics),
      _setUp(gameFactory, playerService, areaContext, cameraService, staticData, weaponsService) {}

// The loop service is started before the player exists, but it is activated only by
// `LevelLoopState::Enter`. Player and camera must therefore be complete before that state is
// entered at the end.
void StartLevelState::Enter() {
    _analytics.TrackLevelStart(_levelManager.CurrentLevelIndex());
    _levelLoopService.StartLevel();
    PlayerSpawnPoint* spawnPoint = _areaContext.SpawnPointsContainer().GetPlayerSpawnPoint();
    // The spawn point's object supplies the position, so there is no fallback: an area without one
    // cannot start.
    if (!spawnPoint) throw hf::InvalidOperationError("the area has no player spawn point");
    Player& player = _setUp.InitPlayer(spawnPoint->Object().Position(), true);
    _setUp.InitCamera(player);
    _levelStateMachine.Enter<LevelLoopState>();
    _battleStateMachine.Enter<PlayBattleState>();
}

// The state owns the composite, but the three controllers inside it come in by reference and go on
// as plain pointers. They must stay alive for as long as the composite is used.
LevelLoopState::LevelLoopState(ILevelLoopService& levelLoopService, LevelLoseController& loseController,
                               LevelPerkCollectController& perkCollectController,
                               VictoryLevelController& victoryController,
                               BattleStateMachine& battleStateMachine, IGameFactory& gameFactory,
                               IInputService& inputService)
    : _levelLoopService(levelLoopService),
      _battleStateMachine(battleStateMachine),
      _gameFactory(gameFactory),
      _inputService(inputService),
      _controllers(std::make_unique<CompositeLevelController>(
          std::vector<ILevelController*>{&loseController, &victoryController, &perkCollectController})) {}

// Defaulted here and not in the header, because destroying the `unique_ptr` needs the full type of
// `CompositeLevelController`, which the header only declares.
LevelLoopState::~LevelLoopState() = default;

// The controllers are activated ahead of the level, so that whatever the level sets off on
// activation already finds them active.
void LevelLoopState::Enter() {
    _controllers->Activate();
    _levelLoopService.ActivateLevel();
    InitHud();
}

// The joystick belongs to the HUD, so the HUD has to be created before the input service can be
// given its device, and the device is set before input is enabled. A fresh HUD is requested on
// each entry, which replaces the reference left from the entry before.
void LevelLoopState::InitHud() {
    GameHud& hud = _gameFactory.CreateGameHud();
    _gameHud = hf::Ref<GameHud>(&hud);
    _inputService.SetInputDevice(&hud.Joystick());
    _inputService.Enable();
    hud.Init();
}

void LevelLoopState::Update() {
    _levelLoopService.Update();
}

// Undoes `Enter` from the controllers on. The HUD is looked up through the reference because it
// may be gone by now, and it is deactivated here, not destroyed. Moving the battle machine to
// waiting belongs here so that both a win and a loss stop the battle the same way.
void LevelLoopState::Exit() {
    _controllers->Deactivate();
    if (GameHud* hud = _gameHud.TryGet()) hud->Deactivate();
    _battleStateMachine.Enter<WaitActionBattleState>();
}

// Resets the flag and the timer first, so that another loss after a continue waits and pays anew
// even when the same state object is used. The reward is fixed here, at half rate, though it is
// paid later.
void LoseLevelState::Enter() {
    _isWindowCreated = false;
    _timer = 0;
    _reward = GetReward(_levelLoopService, 0.5f);
    _levelLoopService.OnLevelFailed(_reward);
    _analytics.TrackLevelLose(_levelManager.CurrentLevelIndex(),
                              _levelLoopService.TasksProcessor().CompletedPercent());
}

void LoseLevelState::Update() {
    if (_isWindowCreated) return;
    // Unscaled time keeps the wait running when the game's time scale is 0. With frames of 0.5
    // seconds the timer reads 0.5, 1.0 and 1.5, so the third update opens the window.
    _timer += _runtime.GetTime().unscaledDeltaTime;
    if (_timer >= WaitForShowWindow) InitWindow();
}

// Opening the window and paying the reward happen together. Setting the flag makes later updates
// return early, which keeps both to one time per entry.
void LoseLevelState::InitWindow() {
    LoseWindow& window = WindowOf<LoseWindow>(_windowService.Open(WindowTypeId::LoseWindow));
    _loseWindow = hf::Ref<LoseWindow>(&window);
    window.Init(_reward);
    CollectReward();
    _isWindowCreated = true;
}

void LoseLevelState::CollectReward() {
    PayReward(_walletService, _reward);
}

void LoseLevelState::Exit() {
    // The reference is empty when the state is left before the wait is over, and the window may
    // also have been destroyed elsewhere, hence the check.
    if (LoseWindow* window = _loseWindow.TryGet()) window->Object().Destroy();
    _loseWindow = {};
}

ContinueLevelState::ContinueLevelState(IPlayerService& playerService, LevelStateMachine& levelStateMachine,
                                       ICameraService& cameraService, IAreaContext& areaContext,
                                       IGameFactory& gameFactory, IStaticDataService& staticData,
                                       IEnemyStorage& enemyStorage, BattleStateMachine& battleStateMachine,
                                       IWeaponsService& weaponsService, ILevelManagerService& levelManager,
                                       IAnalyticsTracker& analytics)
    : _playerService(playerService),
      _levelStateMachine(levelStateMachine),
      _enemyStorage(enemyStorage),
      _battleStateMachine(battleStateMachine),
      _levelManager(levelManager),
      _analytics(analytics),
      _setUp(gameFactory, playerService, areaContext, cameraService, staticData, weaponsService) {}

// Replaces the fallen player with a new one at the same place. Enemies are cleaned up first, then
// everything needed from the old player is read before it is removed.
void ContinueLevelState::Enter() {
    _analytics.TrackLevelContinue(_levelManager.CurrentLevelIndex());
    ServiceExtensions::CleanupWithDeleting(_enemyStorage, false);
    Player* old = _playerService.Player();
    if (!old) throw hf::InvalidOperationError("a continue needs the fallen player");
    hf::Vec3 position = old->Object().Position();
    // The new player carries what the fallen one carried: a task or a hive waiting for dynamite finds it.
    const std::vector<PickableContainer> carried = old->PickableBag().PickableContainers();
    // Position and bag contents were copied by value above, because `old` must not be used after
    // this call.
    ServiceExtensions::CleanupWithDeleting(_playerService);
    Player& player = _setUp.InitPlayer(position, false);
    // Entries that ran down to zero are skipped: a bag with 3 of one type and 0 of another leads
    // to a single `Collect` call with 3.
    for (const auto& container : carried)
        if (container.Count > 0) player.PickableBag().Collect(container.TypeID, container.Count);
    _setUp.InitCamera(player);
    _battleStateMachine.Enter<PlayBattleState>();
    _levelStateMachine.Enter<LevelLoopState>();
}

// Does all its work at once, without the lose state's wait. The reward is worked out at the full
// rate before the loop service is told of the win.
void VictoryLevelState::Enter() {
    _reward = GetReward(_levelLoopService, 1.0f);
    _levelLoopService.OnLevelCompleted(_reward);
    _analytics.TrackLevelWin(_levelManager.CurrentLevelIndex(),
                             _levelLoopService.TasksProcessor().CompletedPercent(), _reward.CoinsRewards,
                             _reward.GemsRewards);
    VictoryWindow& window = WindowOf<VictoryWindow>(_windowService.Open(WindowTypeId::VictoryWindow));
    _victoryWindow = hf::Ref<VictoryWindow>(&window);
    window.Init(_reward);
    // Comes after the tracking above, so that the level index reported is the one that was just
    // won and not one read after progress has moved on.
    _levelManager.AddProgress();
    PayReward(_walletService, _reward);
}

void VictoryLevelState::Exit() {
    if (VictoryWindow* window = _victoryWindow.TryGet()) window->Object().Destroy();
    _victoryWindow = {};
}

}  // namespace hive
