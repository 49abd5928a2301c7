/*
 * Shows the progress of a boss task as a percentage and a bar, with the boss's icon. Init fills
 * everything in once, then OnFrame polls the task and redraws when the whole percentage changes.
 * Both go through Show, and _prevProgress holds the percentage last drawn.
 */
#include "game/ui/tasks/KillBossTaskViewer.h"

#include <fmt/core.h>

#include <cmath>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/scenario/KillBossTask.h"

namespace hive {

void KillBossTaskViewer::Describe(hf::Fields& fields) {
    DescribeBase(fields);
    fields.Required("_animator", _animator);
    fields.Required("_persentText", _persentText);
    fields.Required("_bossIco", _bossIco);
    fields.Required("_filler", _filler);
    fields.Constructor(this, &KillBossTaskViewer::Constructor);
}

void KillBossTaskViewer::Constructor(hf::AssetStore& assets) {
    _assets = &assets;
}

void KillBossTaskViewer::Init(LevelTask& levelTask) {
    if (!dynamic_cast<KillBossTask*>(&levelTask))
        throw hf::ArgumentError(hf::ReadableTypeName(typeid(levelTask)));
    std::string ico = levelTask.Ico();
    // A task without an icon path keeps the sprite already on the image.
    if (!ico.empty() && _assets) _bossIco->SetSprite(_assets->Load<hf::Sprite>(ico));
    float progress = levelTask.Progress();
    // Drawn here because OnFrame skips a percentage equal to _prevProgress: without this Show the
    // first value would stay undrawn until it changed.
    _prevProgress = static_cast<int>(std::floor(100 * progress));
    Show(_prevProgress, progress);
    TaskViewer::Init(levelTask);
}

void KillBossTaskViewer::OnFrame() {
    LevelTask* task = Task();
    if (!task || !task->IsActive()) return;
    float progress = task->Progress();
    int percent = static_cast<int>(std::floor(100 * progress));
    // The bar moves in whole-percent steps too: from 0.678 to 0.672 both give 67 and nothing is
    // redrawn, while 0.669 gives 66 and updates text and bar.
    if (percent == _prevProgress) return;
    _prevProgress = percent;
    Show(percent, progress);
}

void KillBossTaskViewer::Show(int percent, float progress) {
    _persentText->SetText(fmt::format("{0}%", percent));
    // The bar takes the unrounded progress: 0.678 reads "67%" but fills to 0.678.
    _filler->SetFillAmount(progress);
}

void KillBossTaskViewer::OnTaskCompleted(LevelTask& /*levelTask*/) {
    _animator->Play(CompleteState);
}

}  // namespace hive
