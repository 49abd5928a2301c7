#pragma once
// The testers' level-progress option in the debug console.
#include <vector>

#include "engine/ui/DebugConsole.h"

namespace hive {

class ILevelManagerService;
class IPersistenceProgressService;
class ISaveLoadService;
class IGameStateConductor;

class DebugOptionsContainer : public hf::Tracked, public hf::IDebugOptionContainer {
public:
    static constexpr const char* SetLevelProgressName = "SetLevelProgress";

    void Constructor(ILevelManagerService& levelManager, IPersistenceProgressService& progressService,
                     ISaveLoadService& saveLoadService, IGameStateConductor& gameStateConductor);

    /// The index of the level selected now (not the stored progress).
    int GetSetLevelProgress() const;
    /// Stores the progress, within the level list's indices, saves, and loads the selected level.
    void SetSetLevelProgress(int value);

    std::vector<hf::DebugOption> DebugOptions() override;

private:
    ILevelManagerService* _levelManager = nullptr;
    IPersistenceProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameStateConductor* _gameStateConductor = nullptr;
};

}  // namespace hive
