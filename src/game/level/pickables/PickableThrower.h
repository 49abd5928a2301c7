#pragma once
// Throws items out of the player's bag at a target.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/TypeIds.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IGameFactory;
class ISoundEffectService;
class IStaticDataService;
class PickableBag;

/// Made by the player's set-up over the player, the factories and the collector's bag.
class PickableThrower {
public:
    PickableThrower(hf::SceneObject& player, IGameFactory& gameFactory, IStaticDataService& staticData,
                    PickableBag& pickableBag, ISoundEffectService& soundService);

    /// The bag holds one of the type.
    bool CanThrow(PickableItemTypeID type) const;
    /// A new item of the type flies from above the player to `targetPosition` along the default throw
    /// arc; one is taken from the bag at once, and `onComplete` runs after the item is gone.
    void ThrowItem(PickableItemTypeID type, hf::Vec3 targetPosition, std::function<void()> onComplete);

private:
    hf::Ref<hf::SceneObject> _player;
    IGameFactory& _gameFactory;
    IStaticDataService& _staticData;
    hf::Ref<PickableBag> _pickableBag;
    ISoundEffectService& _soundService;
};

}  // namespace hive
