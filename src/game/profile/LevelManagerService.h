#pragma once
// The level currently selected, and the rule by which winning it raises the stored progress.
#include "game/data/LevelStaticData.h"

namespace hive {

class IStaticDataService;
class IPersistenceProgressService;
class ISaveLoadService;

class ILevelManagerService {
public:
    virtual ~ILevelManagerService() = default;
    /// Null before the first `SelectLevel`.
    virtual const LevelStaticData* CurrentLevelStaticData() const = 0;
    virtual int LevelsCount() const = 0;
    virtual int LevelProgress() const = 0;
    /// The index of the current level in the list, -1 when it is not in it.
    virtual int CurrentLevelIndex() const = 0;
    /// Wraps around the level list.
    virtual void SelectLevel(int level) = 0;
    /// A level that the list does not hold, such as the horde benchmark's arena; it must outlive its use.
    virtual void SelectLevelData(const LevelStaticData& level) = 0;
    virtual bool CanAddProgress() const = 0;
    virtual void AddProgress() = 0;
};

class LevelManagerService : public ILevelManagerService {
public:
    LevelManagerService(IStaticDataService& staticData, IPersistenceProgressService& progress,
                        ISaveLoadService& saveLoad);

    const LevelStaticData* CurrentLevelStaticData() const override { return _current; }
    int LevelsCount() const override;
    int LevelProgress() const override;
    int CurrentLevelIndex() const override;
    void SelectLevel(int level) override;
    void SelectLevelData(const LevelStaticData& level) override { _current = &level; }
    /// True when the current level is the furthest one reached and not the last of the list.
    bool CanAddProgress() const override;
    void AddProgress() override;

private:
    IStaticDataService& _staticData;
    IPersistenceProgressService& _progress;
    ISaveLoadService& _saveLoad;
    const LevelStaticData* _current = nullptr;
};

}  // namespace hive
