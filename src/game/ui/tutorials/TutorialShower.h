#pragma once
// One lobby tutorial: its steps in order, run once per profile.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hive {

class IStaticDataService;
class ITutorialService;
class IUIFactory;
class TutorialViewer;

/// Runs its viewers one after another and then records its kind as shown. With a start condition it
/// waits for that tutorial event first.
class TutorialShower : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ITutorialService& tutorialService, IStaticDataService& staticData,
                     IUIFactory& uiFactory);
    void OnDestroyed() override;

    /// Destroys this shower when its kind was shown before; otherwise starts it.
    void TryStart();
    bool CanShow() const;
    /// True while the start event has not come and still can: only an open window that raises it on
    /// closing can, so a shower whose window was never opened (its step was passed over, or the game was
    /// closed in between) does not hold the chain.
    bool NeedWait() const;
    bool IsActive() const { return _routine.IsRunning(); }
    TutorialTypeID TypeID() const { return _typeID; }
    TutorialsEventTypeID StartCondition() const { return _startCondition; }

private:
    hf::Routine ShowRoutine();
    void OnEvent(TutorialsEventTypeID eventTypeID);
    /// Whether something in the interface will still raise `_startCondition`.
    bool EventCanCome() const;

    TutorialTypeID _typeID = TutorialTypeID::Nothing;
    std::vector<hf::Ref<TutorialViewer>> _tutorials;
    hf::Ref<hf::SceneObject> _blocker;
    TutorialsEventTypeID _startCondition = TutorialsEventTypeID::Nothing;
    bool _needWait = false;
    hf::RoutineHandle _routine;
    bool _isSubscribed = false;
    ITutorialService* _tutorialService = nullptr;
    IStaticDataService* _staticData = nullptr;
    IUIFactory* _uiFactory = nullptr;
};

}  // namespace hive
