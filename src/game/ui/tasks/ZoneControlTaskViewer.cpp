/*
 * Shows how far a zone is held as a percentage and a filled image, and plays clips for entering,
 * losing and completing it. The zone is reached through the task, so the viewer listens to two
 * sources: the base follows the task, and this class adds the zone's own signals. Subscribe and
 * UnSubscribe extend the base's versions and are called by it.
 */
#include "game/ui/tasks/ZoneControlTaskViewer.h"

#include <fmt/core.h>

#include <cmath>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/scenario/ZoneControlTask.h"

namespace hive {

void ZoneControlTaskViewer::Describe(hf::Fields& fields) {
    DescribeBase(fields);
    fields.Required("_animator", _animator);
    fields.Required("_persentText", _persentText);
    fields.Optional("_outTimeText", _outTimeText);
    fields.Required("_filler", _filler);
}

ZoneControlObject* ZoneControlTaskViewer::Zone() const {
    auto* task = dynamic_cast<ZoneControlTask*>(Task());
    return task ? task->Zone() : nullptr;
}

void ZoneControlTaskViewer::Init(LevelTask& levelTask) {
    // Checked before the base stores or connects anything, so a wrong task leaves the viewer
    // untouched.
    if (!dynamic_cast<ZoneControlTask*>(&levelTask))
        throw hf::ArgumentError(
            fmt::format("{0} is not ZoneControlTask", hf::ReadableTypeName(typeid(levelTask))));
    TaskViewer::Init(levelTask);
    ZoneControlObject* zone = Zone();
    float progress = zone ? zone->Progress() : 0.f;
    // The base's Init has already drawn through UpdateViewer, which rounds up. This second draw
    // rounds down: a progress of 0.424 opens as 42% and reads 43% at the next update.
    Show(static_cast<int>(std::floor(100 * progress)), progress);
}

void ZoneControlTaskViewer::Subscribe() {
    TaskViewer::Subscribe();
    ZoneControlObject* zone = Zone();
    // The remembered zone doubles as the guard against connecting twice.
    if (!zone || _subscribedZone) return;
    _subscribedZone = zone;
    _entered = zone->ZoneEntered.Connect(*this, [this] { _animator->Play(ControlLoopState); });
    _exited = zone->ZoneExited.Connect(*this, [] {});
    _failed = zone->ControlFailed.Connect(*this, [this] { _animator->SetBool(FailedParameter, true); });
}

void ZoneControlTaskViewer::UnSubscribe() {
    TaskViewer::UnSubscribe();
    // Uses the remembered zone and not Zone(), which goes through the task and finds nothing once
    // the task is gone.
    if (ZoneControlObject* zone = _subscribedZone.TryGet()) {
        zone->ZoneEntered.Disconnect(_entered);
        zone->ZoneExited.Disconnect(_exited);
        zone->ControlFailed.Disconnect(_failed);
    }
    _subscribedZone = nullptr;
}

void ZoneControlTaskViewer::UpdateViewer() {
    ZoneControlObject* zone = Zone();
    float progress = zone ? zone->Progress() : 0.f;
    Show(static_cast<int>(std::ceil(100 * progress)), progress);
}

void ZoneControlTaskViewer::Show(int percent, float progress) {
    _persentText->SetText(fmt::format("{0}%", percent));
    _filler->SetFillAmount(progress);
}

void ZoneControlTaskViewer::OnTaskCompleted(LevelTask& /*levelTask*/) {
    // Draws the final progress before the completion clip starts.
    UpdateViewer();
    _animator->Play(CompleteState);
}

}  // namespace hive
