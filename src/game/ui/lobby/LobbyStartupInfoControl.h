#pragma once
// The sequence that the lobby display plays once when it comes up: the last level's reward, the lobby
// tutorials, then a newly unlocked weapon.
#include "engine/scene/Component.h"
#include "game/level/loop/LastLevelRecord.h"

namespace hive {

class ILevelLoopService;
class ILevelManagerService;
class IWeaponsService;
class IWindowService;
class LobbyHud;
class TutorialsChainController;

/// Starts its sequence when it starts; `IsActive` until the sequence ends, which the start button reads.
class LobbyStartupInfoControl : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWeaponsService& weaponsService, IWindowService& windowService,
                     ILevelLoopService& levelLoopService, ILevelManagerService& levelManager);
    void OnStarted() override;

    bool IsActive() const { return _sequence.IsRunning(); }

private:
    hf::Routine Sequence();
    hf::Routine LastLevelRoutine(LastLevelRecord record);
    hf::Routine NewWeaponRoutine();

    hf::Ref<LobbyHud> _lobbyHud;
    hf::Ref<TutorialsChainController> _tutorialsChain;
    IWeaponsService* _weaponsService = nullptr;
    IWindowService* _windowService = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    ILevelManagerService* _levelManager = nullptr;
    hf::RoutineHandle _sequence;
};

}  // namespace hive
