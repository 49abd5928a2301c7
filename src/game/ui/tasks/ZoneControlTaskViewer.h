#pragma once
// The task panel's view of a zone task: how long the zone has been held.
#include "engine/core/Signal.h"
#include "game/ui/tasks/TaskViewer.h"

namespace hf {
class Animator;
class Image;
class Text;
}  // namespace hf

namespace hive {

class ZoneControlObject;

/// "42%" and a filling ring with the zone's control; it pulses while the player holds the zone and turns
/// red when the zone is lost.
class ZoneControlTaskViewer : public TaskViewer {
public:
    static constexpr const char* ControlLoopState = "ControlLoop";
    static constexpr const char* CompleteState = "Complete";
    static constexpr const char* FailedParameter = "Failed";

    void Describe(hf::Fields& fields) override;

    void Init(LevelTask& levelTask) override;
    void Subscribe() override;
    void UnSubscribe() override;
    void UpdateViewer() override;
    void OnTaskCompleted(LevelTask& levelTask) override;

private:
    ZoneControlObject* Zone() const;
    void Show(int percent, float progress);

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _persentText;
    hf::Ref<hf::Text> _outTimeText;
    hf::Ref<hf::Image> _filler;
    hf::Ref<ZoneControlObject> _subscribedZone;
    hf::Connection _entered, _exited, _failed;
};

}  // namespace hive
