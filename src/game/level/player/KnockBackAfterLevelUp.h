#pragma once
// The push that clears the enemies around the player after a perk choice or a cut scene.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hf {
class SceneObject;
}

namespace hive {

class ILevelLoopService;

/// Listens to the level it was made in for as long as that level lasts; a player that is gone pushes
/// nothing.
class KnockBackAfterLevelUp : public hf::Tracked {
public:
    static constexpr float Radius = 7;
    static constexpr float Power = 15;

    KnockBackAfterLevelUp(hf::SceneObject& playerTransform, ILevelLoopService& levelLoopService);
    KnockBackAfterLevelUp(const KnockBackAfterLevelUp&) = delete;
    KnockBackAfterLevelUp& operator=(const KnockBackAfterLevelUp&) = delete;

    /// Pushes every living enemy within the radius straight away from the player.
    void KnockBack();

private:
    hf::Ref<hf::SceneObject> _playerTransform;
    ILevelLoopService& _levelLoopService;
};

}  // namespace hive
