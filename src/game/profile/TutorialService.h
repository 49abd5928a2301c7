#pragma once
// Which one-time lobby tutorials were shown, which runs now, and the events between their parts.
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;

class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual hf::Signal<TutorialsEventTypeID>& OnEvent() = 0;
    virtual TutorialTypeID CurrentTutorialTypeID() const = 0;
    virtual void TutorialEvent(TutorialsEventTypeID eventTypeID) = 0;
    /// True while the tutorial was never completed.
    virtual bool CanShow(TutorialTypeID typeID) const = 0;
    virtual void SetActiveTutorial(TutorialTypeID tutorialTypeID) = 0;
    /// Records the tutorial as shown and saves, once.
    virtual void Complete(TutorialTypeID typeID) = 0;
};

class TutorialService : public ITutorialService {
public:
    TutorialService(IPersistenceProgressService& progress, ISaveLoadService& saveLoad);

    hf::Signal<TutorialsEventTypeID>& OnEvent() override { return _onEvent; }
    TutorialTypeID CurrentTutorialTypeID() const override { return _current; }
    void TutorialEvent(TutorialsEventTypeID eventTypeID) override { _onEvent.Raise(eventTypeID); }
    bool CanShow(TutorialTypeID typeID) const override;
    void SetActiveTutorial(TutorialTypeID tutorialTypeID) override { _current = tutorialTypeID; }
    void Complete(TutorialTypeID typeID) override;

private:
    IPersistenceProgressService& _progress;
    ISaveLoadService& _saveLoad;
    hf::Signal<TutorialsEventTypeID> _onEvent;
    // The zero value until a tutorial is set.
    TutorialTypeID _current = TutorialTypeID::WeaponUpgrade;
};

}  // namespace hive
