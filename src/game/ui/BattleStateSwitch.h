#pragma once
// The moves of the level's state machines that the heads-up display and the windows ask for. The
// machines live on the floor above the interface, so the interface reaches them through these.
namespace hive {

/// The battle machine as the heads-up display, the perk window and the pause window use it.
class IBattleStateSwitch {
public:
    virtual ~IBattleStateSwitch() = default;
    /// Enters `PlayBattleState`.
    virtual void EnterPlayBattleState() = 0;
    /// Enters `PauseBattleState`.
    virtual void EnterPauseBattleState() = 0;
    /// `PerkCollectBattleState` is current: a level-up waits for its perk choice.
    virtual bool IsPerkCollectActive() const = 0;
};

/// The level machine as the lose window uses it.
class ILevelStateSwitch {
public:
    virtual ~ILevelStateSwitch() = default;
    /// Enters `ContinueLevelState`.
    virtual void EnterContinueLevelState() = 0;
};

}  // namespace hive
