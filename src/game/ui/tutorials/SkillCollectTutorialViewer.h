#pragma once
// The tutorial step inside the skill choice window: a hand on the rarest offer some seconds after the
// reels stop.
#include "game/ui/tutorials/PressButtonTutorialViewer.h"

namespace hive {

class ITutorialService;
class SkillsChooseWindow;

/// Ends with the window's choice; its end with the window tells waiting tutorials that the window closed.
class SkillCollectTutorialViewer : public PressButtonTutorialViewer {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ITutorialService& tutorialService);
    void OnFrame() override;
    void OnDestroyed() override;
    void Show() override;

    bool IsShowed() const { return _isShowed; }

private:
    hf::Ref<SkillsChooseWindow> _skillsWindow;
    float _timeToShow = 3;
    double _startTime = -100;
    bool _startTimeSet = false;
    bool _isShowed = false;
    ITutorialService* _tutorialService = nullptr;
};

}  // namespace hive
