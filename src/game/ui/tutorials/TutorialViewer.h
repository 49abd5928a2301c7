#pragma once
// One step of a lobby tutorial: shown, completed by the player, hidden.
#include "engine/scene/Component.h"

namespace hive {

class IStaticDataService;

/// The base of the tutorial steps. A shower shows it and waits until it reports `IsCompleted`.
class TutorialViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData);

    virtual void Show();
    /// Marks the step done and hides it.
    virtual void OnComplete();
    virtual void Hide();
    virtual void OnHided() {}

    bool IsCompleted() const { return _isCompleted; }
    float WaitBeforeStart() const { return _waitBeforeStart; }

    bool BlockRayCastBeforeThisTutorial = true;
    bool BlockRayCastBeforeNextTutorial = true;

protected:
    IStaticDataService* _staticData = nullptr;
    bool _isCompleted = false;

private:
    float _waitBeforeStart = 0;
};

}  // namespace hive
