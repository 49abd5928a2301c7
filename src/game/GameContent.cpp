/*
 * Makes the game's data types and component classes known to an asset store, so that scenes loaded
 * later can use them. The work is one straight run without branches: the engine's content, the
 * game's data types, then the component classes one by one, with the kestrum content added midway
 * and two checks at the end. Everything ends up in the one store passed in. Nothing here discovers
 * classes by itself, so a new game component needs its own line. GameLaunch calls this while it is
 * being built, before the first scene is loaded.
 */
#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "game/data/GameDataTypes.h"
#include "game/data/PerkTimingCheck.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/flow/BootstrapInstaller.h"
#include "game/flow/CoroutineRunner.h"
#include "game/flow/GameRunner.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/LoadingWindow.h"
#include "game/flow/ProjectContext.h"
#include "game/flow/RectTransformBar.h"
#include "game/flow/StateLoader.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/animation/PersonageAnimatorController.h"
#include "game/level/animation/PlayerAnimatorController.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/AreaWorld.h"
#include "game/level/area/LevelSceneCheck.h"
#include "game/level/area/ManualSpawnZone.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraOffsetStrategy.h"
#include "game/level/camera/CutSceneCameraFollow.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/camera/RigidbodyCameraFollow.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/characters/CollisionObserver.h"
#include "game/level/characters/DummyFollow.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/SpeedTracker.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/characters/TweenTester.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyDestroyWaiter.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/EnemyMaterialControl.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/objects/Door.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ExtractionShuttle.h"
#include "game/level/objects/FillerProgressViewer.h"
#include "game/level/objects/GoIndicator.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/objects/ItemForCaptureProgressViewer.h"
#include "game/level/objects/PickableHpViewer.h"
#include "game/level/objects/SceneObjectsInstaller.h"
#include "game/level/objects/ShattleZone.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/objects/Tower.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/objects/ZoneFogOfWar.h"
#include "game/level/perks/PerksController.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/pickables/CoinItem.h"
#include "game/level/pickables/DynamiteItem.h"
#include "game/level/pickables/ExperienceItem.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/pickables/PickableItemThrow.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerAfterDamageWaiter.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/player/PlayerLevelUpEffectControl.h"
#include "game/level/player/PlayerMoveController.h"
#include "game/level/player/PlayerTargetAimLine.h"
#include "game/level/player/RigidbodyMover.h"
#include "game/level/player/RigidbodyMoverSpeedTracker.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/scenario/KillBossAct.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/ZoneControlAct.h"
#include "game/level/views/DamageIndicator.h"
#include "game/level/views/EnemyPickableBagView.h"
#include "game/level/views/HealthView.h"
#include "game/level/views/InfoCanvas.h"
#include "game/level/views/WeaponInfoView.h"
#include "game/level/weapons/AcidPuddle.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/AttackRadiusObserver.h"
#include "game/level/weapons/AuraControl.h"
#include "game/level/weapons/Blade.h"
#include "game/level/weapons/BladesControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Drone.h"
#include "game/level/weapons/GrenadeItem.h"
#include "game/level/weapons/ShotgunWeapon.h"
#include "game/level/weapons/VisualEffect.h"
#include "game/ui/hud/BulletsHitsUiViewer.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/LevelWalletViewer.h"
#include "game/ui/hud/NotificationsViewer.h"
#include "game/ui/hud/PlayerHealthGlowIndication.h"
#include "game/ui/hud/PlayerHealthViewer.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/lobby/LobbyMenu.h"
#include "game/ui/lobby/LobbyStartupInfoControl.h"
#include "game/ui/lobby/LocationMenu.h"
#include "game/ui/lobby/StepMaterialEffectAnimator.h"
#include "game/ui/perks/CurrencyForChooseButton.h"
#include "game/ui/perks/NotFirstPerkLevelBorder.h"
#include "game/ui/perks/PerkButton.h"
#include "game/ui/perks/PerkCollectWindow.h"
#include "game/ui/perks/PerkSelector.h"
#include "game/ui/perks/PerkSlotView.h"
#include "game/ui/perks/PerkSlotsContainerView.h"
#include "game/ui/pointers/EnemyHiveTargetPointView.h"
#include "game/ui/pointers/TargetPointView.h"
#include "game/ui/pointers/TargetsPointerController.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/RouletteSkillsColumn.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseRoulette.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/skills/SkillsCollectionViewer.h"
#include "game/ui/skills/SkillsMenu.h"
#include "game/ui/tasks/CaptureItemTaskViewer.h"
#include "game/ui/tasks/EliminateAllEnemiesTaskViewer.h"
#include "game/ui/tasks/KillBossTaskViewer.h"
#include "game/ui/tasks/LevelScenarioViewer.h"
#include "game/ui/tasks/LevelTasksDemonstrationPanel.h"
#include "game/ui/tasks/LevelTasksProgressViewer.h"
#include "game/ui/tasks/LevelTasksViewersContainer.h"
#include "game/ui/tasks/LinkCircle.h"
#include "game/ui/tasks/TakePickableTaskViewer.h"
#include "game/ui/tasks/TaskMiniViewer.h"
#include "game/ui/tasks/TaskProgressBar.h"
#include "game/ui/tasks/ZoneControlTaskViewer.h"
#include "game/ui/tutorials/FakeElementViewer.h"
#include "game/ui/tutorials/HighlightElementsTutorialViewer.h"
#include "game/ui/tutorials/MoveTutorial.h"
#include "game/ui/tutorials/PressButtonTutorialViewer.h"
#include "game/ui/tutorials/SkillCollectTutorialViewer.h"
#include "game/ui/tutorials/TapButtonHandHintViewer.h"
#include "game/ui/tutorials/TutorialShower.h"
#include "game/ui/tutorials/TutorialViewer.h"
#include "game/ui/tutorials/TutorialsChainController.h"
#include "game/ui/tutorials/WeaponUpgradeTutorialViewer.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponPropertyInfoView.h"
#include "game/ui/weapons/WeaponSpecsWindow.h"
#include "game/ui/weapons/WeaponUpgradeButton.h"
#include "game/ui/weapons/WeaponUpgradePointsViewer.h"
#include "game/ui/weapons/WeaponsMenu.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/GradeCounterView.h"
#include "game/ui/widgets/PointerEventsObserver.h"
#include "game/ui/widgets/TextCounterChanger.h"
#include "game/ui/widgets/UiParticle.h"
#include "game/ui/widgets/UiParticleGenerator.h"
#include "game/ui/windows/InfoWindow.h"
#include "game/ui/windows/LastLevelInfoWindow.h"
#include "game/ui/windows/LevelEndStatsInfoPanel.h"
#include "game/ui/windows/LevelStatsCounterViewer.h"
#include "game/ui/windows/NewWeaponWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/SettingsButton.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/VictoryWindow.h"
#include "kestrum/KestrumContent.h"

namespace hive {

// Changes the store in place and returns nothing. GameLaunch calls it once for the store it has
// just made, and there is no guard here against a second run on the same store. An exception from
// any step is not caught here: it leaves through the GameLaunch constructor, and RunGame then
// prints it and returns 1.
void RegisterGameContent(hf::AssetStore& store) {
    // The engine's content goes in first and into the same store, so a single scene can mix engine
    // components with the game's own.
    hf::RegisterEngineContent(store);
    // This call takes the whole store, not the component registry, as do the kestrum call and the
    // two checks further down. Each of those functions decides for itself which part of the store
    // it fills.
    RegisterGameDataTypes(store);
    // Has to stay a reference. The lines below fill the store's own registry through it, and a
    // copy would take the entries and be lost when the function returns.
    auto& components = store.Components();
    // The class is passed as a template argument and no instance is handed over. Without a string
    // argument it goes in under its plain class name, so renaming a class also changes the name
    // that content must use for it. Adding a component takes two edits: the include that declares
    // the class, and a line like this one.
    components.Register<CoroutineRunner>();
    components.Register<SoundEffectService>();
    components.Register<MusicService>();
    components.Register<Health>();
    components.Register<AgentFollow>();
    components.Register<DummyFollow>();
    components.Register<TriggerObserver>();
    components.Register<CollisionObserver>();
    components.Register<TweenTester>();
    components.Register<AnimationDispatcher>();
    // No header of this name is included above; the declaration comes in through another header.
    // The same holds for a good many classes below, Mover, SpawnPoint and FinalAct among them, so
    // an include that matches no registered class may still be needed.
    components.Register<AnimationObserver>();
    components.Register<PersonageAnimatorController>();
    components.Register<PlayerAnimatorController>();
    components.Register<SpeedTracker>();
    components.Register<Player>();
    components.Register<PlayerHealth>();
    components.Register<PlayerControlHub>();
    components.Register<PlayerMoveController>();
    components.Register<RigidbodyMover>();
    components.Register<RigidbodyMoverSpeedTracker>();
    components.Register<PlayerAfterDamageWaiter>();
    components.Register<PerksController>();
    components.Register<SpaceShipLaserProjectile>();
    components.Register<PlayerLevelUpEffectControl>();
    components.Register<PlayerTargetAimLine>();
    components.Register<GameCameraController>();
    components.Register<RigidbodyCameraFollow>();
    components.Register<CutSceneCameraFollow>();
    components.Register<AreaCamera>();
    // The engine namespace is written out as hf in this function and is not opened here, so the
    // short names in this list are looked up in the game's namespace first.
    components.Register<Mover>();
    components.Register<AreaContextInstaller>();
    components.Register<AreaWorld>();
    components.Register<AreaObjects>();
    // Each line registers exactly the class it names. A template argument says nothing about
    // classes derived from it, so related classes such as these spawn types each need a line, and
    // leaving one out leaves just that one unknown.
    components.Register<SpawnPoint>();
    components.Register<PlayerSpawnPoint>();
    components.Register<SpawnZone>();
    components.Register<ManualSpawnZone>();
    components.Register<SpawnPointsContainer>();
    components.Register<LevelScenarioContext>();
    // The act classes are not all together: four stand here and five more follow after the scene
    // objects. No line uses the result of another, so the grouping is for the reader, and a search
    // for one act should cover both places.
    components.Register<EliminateAllEnemiesAct>();
    components.Register<CutSceneAct>();
    components.Register<FinalAct>();
    components.Register<SpawnPlayerAct>();
    components.Register<SpawnPlayerScenarioObject>();
    components.Register<ExtractionShuttle>();
    components.Register<Door>();
    components.Register<DoorLockInfoView>();
    components.Register<GoIndicator>();
    components.Register<Tower>();
    components.Register<ZoneFogOfWar>();
    components.Register<ShattleZone>();
    components.Register<SceneObjectsInstaller>();
    // The second group of acts. An act and the scene object it goes with are separate entries, as
    // with ZoneControlAct here and ZoneControlObject below, and registering one does not bring in
    // the other.
    components.Register<CaptureItemAct>();
    components.Register<ZoneControlAct>();
    components.Register<TakePickableAct>();
    components.Register<DestroyEnemyHiveLevelAct>();
    components.Register<KillBossAct>();
    components.Register<EnemyHive>();
    components.Register<PickableHpViewer>();
    // The plain and the animated viewer are both registered, under different names, so a scene can
    // ask for either one. Swapping one for the other is then a change of content and not of this
    // list.
    components.Register<FillerProgressViewer>();
    components.Register<AnimatedFillerProgressViewer>();
    components.Register<ItemForCapture>();
    components.Register<Computer>();
    components.Register<ItemForCaptureProgressViewer>();
    components.Register<ZoneControlObject>();
    // Registered beside the coin, experience and dynamite items under its own name, so content can
    // name it directly as well.
    components.Register<PickableItem>();
    components.Register<CoinItem>();
    components.Register<ExperienceItem>();
    components.Register<DynamiteItem>();
    components.Register<PickableItemThrow>();
    components.Register<PickableCollector>();
    components.Register<FloatingJoystick>();
    components.Register<Enemy>();
    components.Register<EnemyFreezeControl>();
    components.Register<EnemyMaterialControl>();
    components.Register<TranslateKnockBack>();
    components.Register<EnemyDestroyWaiter>();
    components.Register<HealthView>();
    components.Register<EnemyHealthView>();
    // The unqualified name means the class outside the hud namespace, the health bar placed in the
    // world. It takes the plain name PlayerHealthViewer, which is why the hud class of the same
    // name has to be given another one further down.
    components.Register<PlayerHealthViewer>();
    components.Register<WeaponInfoView>();
    components.Register<EnemyPickableBagView>();
    components.Register<PickableContainerIcoViewer>();
    components.Register<InfoCanvas>();
    components.Register<DamageIndicator>();
    components.Register<ChangeMaterialDamageIndicator>();
    components.Register<AttackControl>();
    components.Register<AuraControl>();
    components.Register<Blade>();
    components.Register<BladesControl>();
    components.Register<Drone>();
    components.Register<AttackRadiusObserver>();
    // Weapon and ShotgunWeapon are two independent entries. A new kind of weapon with a class of
    // its own needs a further line, while one that differs only in its field values can reuse a
    // class listed here.
    components.Register<Weapon>();
    components.Register<ShotgunWeapon>();
    components.Register<Bullet>();
    components.Register<ParticleSystemObserver>();
    components.Register<ParticleVisualEffect>();
    // Two grenade classes are registered and no plain GrenadeItem, although a header of that name
    // is included; content has to name one of these two.
    components.Register<FragGrenadeItem>();
    components.Register<AcidGrenadeItem>();
    components.Register<AcidPuddle>();
    // Adds the publisher layer's content to the same store, between the game's world components
    // and its interface ones. The registry reference taken at the top is used again right after
    // this call, so the call may add entries but must not replace the registry.
    kestrum::RegisterKestrumContent(store);
    components.Register<PointerEventsObserver>();
    components.Register<AnimatedButton>();
    // From here on the list is mostly interface: menus, weapon cards, skills, tutorials and
    // windows. Menus and the buttons that go with them are separate components, so both halves of
    // a pair such as MainMenu and MainMenuButton must be present for a scene that uses both.
    components.Register<MainMenu>();
    components.Register<MainMenuButton>();
    components.Register<LobbyHud>();
    components.Register<LobbyWalletViewer>();
    components.Register<LobbyCurrencyViewer>();
    components.Register<LobbyStartupInfoControl>();
    components.Register<LocationMenu>();
    components.Register<LevelSelector>();
    components.Register<StartGameButton>();
    components.Register<StepMaterialEffectAnimator>();
    // The header for this area is StateLoader.h, but the name known to content is that of the
    // class, GameStateLoader. It is the class name and not the file name that counts throughout
    // the list.
    components.Register<GameStateLoader>();
    components.Register<RestartButton>();
    components.Register<WeaponsMenu>();
    components.Register<WeaponsMenuButton>();
    components.Register<WeaponCardsContainer>();
    components.Register<WeaponCard>();
    components.Register<WeaponUpgradeButton>();
    components.Register<WeaponUpgradePointsViewer>();
    components.Register<WeaponUnlockInfoViewer>();
    components.Register<WeaponSpecsWindow>();
    components.Register<WeaponPropertyInfoView>();
    components.Register<SkillsMenu>();
    components.Register<SkillsMenuButton>();
    components.Register<SkillsCollectionViewer>();
    components.Register<RaredSkillsContainerView>();
    components.Register<SkillSlotView>();
    components.Register<PricedButton>();
    components.Register<StartCollectSkillsButton>();
    components.Register<SkillsChooseWindow>();
    components.Register<SkillsChooseRoulette>();
    components.Register<RouletteSkillsColumn>();
    components.Register<TutorialsChainController>();
    components.Register<TutorialShower>();
    components.Register<TutorialViewer>();
    components.Register<HighlightElementsTutorialViewer>();
    components.Register<PressButtonTutorialViewer>();
    components.Register<SkillCollectTutorialViewer>();
    components.Register<WeaponUpgradeTutorialViewer>();
    components.Register<FakeElementViewer>();
    components.Register<TapButtonHandHintViewer>();
    components.Register<UiParticle>();
    components.Register<UiParticleGenerator>();
    // Registered apart from UiParticleGenerator, so a scene that names this generator gets this
    // class and not the general one.
    components.Register<LastLevelRewardParticleGenerator>();
    components.Register<LastLevelInfoWindow>();
    components.Register<SettingsButton>();
    components.Register<SettingsWindow>();
    components.Register<InfoWindow>();
    components.Register<NewWeaponWindow>();
    // Three grade views go in side by side. Each is known by its full class name, so
    // GradeCounterView and GradeCounterViewScalable do not clash even though one name begins with
    // the other.
    components.Register<GradeCounterView>();
    components.Register<GradeCounterViewScalable>();
    components.Register<UpdateableGradeView>();
    components.Register<NotFirstPerkLevelBorder>();
    components.Register<PerkButton>();
    components.Register<CurrencyForChooseButton>();
    components.Register<PerkSelector>();
    components.Register<PerkSlotView>();
    components.Register<PerkSlotsContainerView>();
    components.Register<PerkCollectWindow>();
    components.Register<GameHud>();
    components.Register<MoveTutorial>();
    components.Register<ExperienceProgressBar>();
    components.Register<PlayerHealthGlowIndication>();
    components.Register<LevelCurrencyViewer>();
    components.Register<LevelWalletViewer>();
    components.Register<NotificationsViewer>();
    components.Register<BulletHitUi>();
    components.Register<BulletsHitsUiViewer>();
    // The world-space health bar over the player has the same class name.
    components.Register<hud::PlayerHealthViewer>("GameHudPlayerHealthViewer");
    // Also from the hud namespace, but its class name is not shared with another entry, so it
    // needs no string. The namespace is not part of the default name; if it were, the two health
    // viewers would not have clashed.
    components.Register<hud::HealthIndicatorView>();
    components.Register<LevelTasksProgressViewer>();
    components.Register<TaskMiniViewer>();
    components.Register<TaskProgressBar>();
    components.Register<LinkCircle>();
    components.Register<LevelScenarioViewer>();
    components.Register<LevelTasksViewersContainer>();
    components.Register<LevelTasksDemonstrationPanel>();
    // Each kind of task has its own viewer class and its own line. The act classes are registered
    // separately above, so a new kind of task with both an act and a viewer needs two entries.
    components.Register<EliminateAllEnemiesTaskViewer>();
    components.Register<CaptureItemTaskViewer>();
    components.Register<ZoneControlTaskViewer>();
    components.Register<TakePickableTaskViewer>();
    components.Register<KillBossTaskViewer>();
    components.Register<TargetsPointerController>();
    components.Register<TargetPointView>();
    components.Register<EnemyHiveTargetPointView>();
    components.Register<TextCounterChanger>();
    components.Register<LevelStatsCounterViewer>();
    components.Register<CurrencyRewardCounterViewer>();
    components.Register<KilledEnemiesCounterViewer>();
    components.Register<LevelEndStatsInfoPanel>();
    components.Register<LevelRewardsContainerView>();
    // The victory and lose windows are separate classes with separate entries, as are the pause
    // and exit windows after them.
    components.Register<VictoryWindow>();
    components.Register<LoseWindow>();
    components.Register<PauseWindow>();
    components.Register<ExitGameWindow>();
    // The classes that start and carry the game come at the end of the list, yet they are as
    // available as the rest: no scene is read until the whole function has returned.
    components.Register<GameRunner>();
    components.Register<ProjectContext>();
    components.Register<BootstrapInstaller>();
    components.Register<LoadingCurtain>();
    components.Register<LoadingWindow>();
    components.Register<RectTransformBar>();
    // The checks are added after the last class, so the registry they may look at is complete. A
    // component registered below them would break that order, so new lines belong above.
    AddLevelSceneCheck(store);
    AddPerkTimingCheck(store);
}

}  // namespace hive
