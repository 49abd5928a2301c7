/*
 * Declares a scenario object that can also be aimed at and watched for progress. One value, the
 * pickable hp, decides whether it is alive, which body shows and when it explodes. Activate and
 * DeActivate switch it on and off, while the private handlers carry an item from the trigger to
 * the hp and on to the explosion. The scene references are looked up with TryGet at each use, so a
 * missing one skips its step.
 */
#pragma once
// An enemy hive: it sends out spiders until the player has carried enough dynamite into it.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "game/data/ItemThrowPreset.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/objects/IProgressable.h"
#include "game/level/objects/PickableHp.h"
#include "game/level/objects/ScenarioObject.h"
#include "game/level/pickables/PickableBag.h"

namespace hf {
class Collider;
class SceneObject;
}  // namespace hf

namespace hive {

class ChangeMaterialDamageIndicator;
class FillerProgressViewer;
class IGameFactory;
class ISoundEffectService;
class PickableHpViewer;
class TriggerObserver;

/// Inert until activated; then it takes one carried item each time the player walks in with one, and
/// blows up, throwing out its rewards, once it is full.
class EnemyHive : public ScenarioObject, public IAimTarget, public IProgressable {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameFactory& gameFactory, ISoundEffectService& soundEffectService);

    void OnAwake() override;
    void Activate() override;
    void DeActivate() override;
    void UpdateVisual() override;
    void OnObjectDestroyed() override;

    hf::SceneObject* Transform() const override { return &Object(); }
    std::string ICO() const override { return _ico; }
    // The hp counts upward: 0 is an untouched hive and a Percent of 1 a dead one. This does not
    // depend on IsActive, so a hive that was never activated is alive too.
    bool IsAlive() const override { return _pickableHp.Percent() < 1; }
    bool VisibleOnScree() const override { return false; }
    // Raised by DeActivate, both after an explosion and when a living hive is switched off;
    // IsAlive tells the two apart.
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

    hf::Signal<>& Started() override { return _startedEvent; }
    // Raised when the hp becomes full, before the rewards are thrown and before Deactivated.
    hf::Signal<>& Completed() override { return _completedEvent; }
    hf::Signal<>& Paused() override { return _pausedEvent; }
    hf::Signal<float>& Updated() override { return _updatedEvent; }

    // Null when the referenced object is gone, so callers have to check it.
    hf::SceneObject* SpawnPoint() const { return _spawnPoint.TryGet(); }
    hive::PickableHp& PickableHp() { return _pickableHp; }
    const hive::PickableHp& PickableHp() const { return _pickableHp; }
    // Set by Activate and cleared at the end of DeActivate, after the Deactivated listeners have
    // run.
    bool IsSpawnerActive = false;

    /// Where a reward thrown towards `target` lands, for the draws a, b in -10..10 and r in [0, 1].
    static hf::Vec3 RewardLandingPoint(hf::Vec3 target, int a, int b, float r, float randomDistance);
    const std::vector<hf::Ref<hf::SceneObject>>& ItemThrowTargets() const { return _itemThrowTargets; }
    const std::vector<PickableContainer>& PickableRewards() const { return _pickableRewards; }

private:
    void Subscribe();
    void UnSubscribe();
    void OnWatchedEnter(hf::Collider& other);
    void OnItemArrived();
    void OnHealed();
    void Explode();
    void ThrowRewards();
    void SetBodyEnabled(bool enabled);

    std::string _ico;
    hf::Ref<hf::SceneObject> _spawnPoint;
    hf::Ref<TriggerObserver> _triggerObserver;
    hf::Ref<FillerProgressViewer> _detonationProgressViewer;
    hf::Ref<PickableHpViewer> _pickableHpViewer;
    hive::PickableHp _pickableHp;
    hf::Ref<ChangeMaterialDamageIndicator> _damageIndicator;
    hf::Ref<hf::Collider> _sphereCollider;
    hf::Ref<hf::SceneObject> _liveObject;
    hf::Ref<hf::SceneObject> _deadObject;
    hf::Ref<hf::SceneObject> _explosionEfffect;
    std::vector<PickableContainer> _pickableRewards;
    ItemThrowPreset _itemThrowPreset;
    std::vector<hf::Ref<hf::SceneObject>> _itemThrowTargets;
    // The farthest a reward can land from its target on the ground plane, as it is scaled by a
    // draw in [0, 1]. With the default of 1 and a draw of 0.25 it lands 0.25 away.
    float _itemThrowRandomDistance = 1;

    // True from the first activation until the object is destroyed; DeActivate does not clear it.
    bool _isSubscribed = false;
    // Neither service is owned, and both are null until Constructor runs.
    IGameFactory* _gameFactory = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    hf::Signal<IAimTarget&> _deactivated;
    hf::Signal<> _startedEvent;
    hf::Signal<> _completedEvent;
    hf::Signal<> _pausedEvent;
    hf::Signal<float> _updatedEvent;
    // Both handles are set by Subscribe and mean something only while _isSubscribed is true.
    hf::Connection _healed;
    hf::Connection _triggerEnter;
};

}  // namespace hive
