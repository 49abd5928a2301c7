/*
 * Turns one counted item in the bag into a flying object made by the game factory. CanThrow asks
 * the bag, and ThrowItem launches the new item, plays a sound and takes one off the count.
 */
#include "game/level/pickables/PickableThrower.h"

#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableItem.h"

namespace hive {

PickableThrower::PickableThrower(hf::SceneObject& player, IGameFactory& gameFactory,
                                 IStaticDataService& staticData, PickableBag& pickableBag,
                                 ISoundEffectService& soundService)
    : _player(player),
      _gameFactory(gameFactory),
      _staticData(staticData),
      _pickableBag(pickableBag),
      _soundService(soundService) {}

bool PickableThrower::CanThrow(PickableItemTypeID type) const {
    auto* bag = _pickableBag.TryGet();
    return bag && bag->HasItem(type);
}

// Call CanThrow first, since Remove throws an argument error for a type the bag does not hold.
void PickableThrower::ThrowItem(PickableItemTypeID type, hf::Vec3 targetPosition,
                                std::function<void()> onComplete) {
    PickableItem& item = _gameFactory.CreatePickable(type, _player->Position() + hf::Vec3(0, 1, 0));
    hf::Ref<PickableItem> thrown(item);
    item.ThrowItem(_staticData.Balance().PickableDefault.DefaultThrowPreset, targetPosition,
                   [thrown, onComplete] {
                       // This callback replaces the item's usual landing, so its collider stays
                       // off and it is removed on arrival, before onComplete hears of it.
                       if (auto* flying = thrown.TryGet()) flying->DeactivateItem();
                       if (onComplete) onComplete();
                   });
    _soundService.TryPlaySound(&_soundService.GameSoundsCollection().ThrowItem, false);
    _pickableBag->Remove(type, 1);
}

}  // namespace hive
