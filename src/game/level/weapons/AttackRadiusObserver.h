#pragma once
// The sphere around the player inside which enemies become candidates for the gun.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class SphereCollider;
class SceneObject;
}  // namespace hf

namespace hive {

class IEnemy;
class IStaticDataService;

/// Reports enemies that touch its sphere trigger, and shows the radius as a ring on the ground.
class AttackRadiusObserver : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData);

    float Radius() const;
    /// The ring of unit scale shows a diameter of 1, so it is scaled by twice the radius.
    void SetRadius(float radius);

    hf::Signal<IEnemy&>& OnEnemyEnter() { return _onEnemyEnter; }
    hf::Signal<IEnemy&>& OnEnemyExit() { return _onEnemyExit; }

    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

private:
    hf::Ref<hf::SphereCollider> _sphereCollider;
    hf::Ref<hf::SceneObject> _viusalRadius;
    hf::Signal<IEnemy&> _onEnemyEnter;
    hf::Signal<IEnemy&> _onEnemyExit;
    IStaticDataService* _staticData = nullptr;
};

}  // namespace hive
