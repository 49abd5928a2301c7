#pragma once
// Runs a list of lobby tutorials one after another.
#include <vector>

#include "engine/scene/Component.h"

namespace hive {

class ITutorialService;
class TutorialShower;

/// The owner runs `ShowRoutine` (the lobby's start-up sequence), or the chain runs it itself on its
/// first frame when `_autoStart` is set.
class TutorialsChainController : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ITutorialService& tutorialService);
    void OnStarted() override;

    hf::Routine ShowRoutine();

private:
    std::vector<hf::Ref<TutorialShower>> _tutorials;
    bool _autoStart = false;
    ITutorialService* _tutorialService = nullptr;
};

}  // namespace hive
