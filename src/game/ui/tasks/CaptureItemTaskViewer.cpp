/*
 * Shows a capture task's progress as a whole percentage and a fill amount. Init lets in just a
 * CaptureItemTask and hands it to the base class; UpdateViewer then reads the item through the
 * task again at each call.
 */
#include "game/ui/tasks/CaptureItemTaskViewer.h"

#include <fmt/core.h>

#include <cmath>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/scenario/CaptureItemTask.h"

namespace hive {

void CaptureItemTaskViewer::Describe(hf::Fields& fields) {
    DescribeBase(fields);
    fields.Required("_animator", _animator);
    fields.Required("_persentText", _persentText);
    fields.Required("_filler", _filler);
}

void CaptureItemTaskViewer::Init(LevelTask& levelTask) {
    // The check comes before the base Init, so a task of another kind throws without having been
    // taken over.
    if (!dynamic_cast<CaptureItemTask*>(&levelTask))
        throw hf::ArgumentError(
            fmt::format("{0} is not CaptureItemTask", hf::ReadableTypeName(typeid(levelTask))));
    TaskViewer::Init(levelTask);
}

void CaptureItemTaskViewer::UpdateViewer() {
    auto* task = dynamic_cast<CaptureItemTask*>(Task());
    // No task or no item counts as progress 0 and reads "0%".
    ItemForCapture* item = task ? task->Item() : nullptr;
    float progress = item ? item->Progress() : 0.f;
    // Rounded down: 0.426 reads "42%", and 0.999 still reads "99%".
    _persentText->SetText(fmt::format("{0}%", static_cast<int>(std::floor(100 * progress))));
    _filler->SetFillAmount(progress);
}

void CaptureItemTaskViewer::OnTaskCompleted(LevelTask& /*levelTask*/) {
    UpdateViewer();
    _animator->Play(CompleteState);
}

}  // namespace hive
