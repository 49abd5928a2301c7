/*
 * Shows the icon of the item that a pick-up task asks for and plays an animation on completion.
 * Init follows the task to its act, the act to its target item, and the item's type to the icon
 * path in the static data. Constructor must have run first, as Init uses both services it stores.
 */
#include "game/ui/tasks/TakePickableTaskViewer.h"

#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"

namespace hive {

void TakePickableTaskViewer::Describe(hf::Fields& fields) {
    DescribeBase(fields);
    fields.Required("_animator", _animator);
    fields.Required("_icoImage", _icoImage);
    fields.Constructor(this, &TakePickableTaskViewer::Constructor);
}

void TakePickableTaskViewer::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void TakePickableTaskViewer::Init(LevelTask& levelTask) {
    auto* task = dynamic_cast<TakePickableTask*>(&levelTask);
    if (!task) throw hf::ArgumentError(hf::ReadableTypeName(typeid(levelTask)));
    TakePickableAct* act = task->TakePickableAct();
    // The act may be missing and its item already gone; either way the icon is left as it is and
    // the viewer still takes the task.
    PickableItem* item = act ? act->TargetPickableItem.TryGet() : nullptr;
    if (item) {
        const std::string& ico = _staticData->ForPickable(item->TypeID()).Ico;
        // An empty path means no icon is set for this type, so the image keeps its present sprite.
        if (!ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(ico));
    }
    // Reached with or without an icon, so a missing picture does not keep the viewer from
    // following its task.
    TaskViewer::Init(levelTask);
}

void TakePickableTaskViewer::OnTaskCompleted(LevelTask& /*levelTask*/) {
    _animator->Play(CompleteState);
}

}  // namespace hive
