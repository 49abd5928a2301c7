#pragma once
// The ring of blades that circles the player.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

class Blade;
class IEnemy;
class IGameFactory;

/// Turns its blades around the player while it works; the blades processor times the rest between rounds.
class BladesControl : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameFactory& gameFactory);
    void OnFrame() override;

    /// Follows `playerTransform`, standing beside it under the same parent.
    void Init(hf::SceneObject& playerTransform);
    /// Adds `count` blades and spreads the whole ring evenly.
    void AddBlades(int count);
    /// Renews every blade.
    void StartWork();
    void StopWork() { _isWorking = false; }
    /// Removes the control with its blades.
    void Deactivate();

    bool IsWorking() const { return _isWorking; }
    float RingAngle() const { return _yRotation; }
    const std::vector<hf::Ref<Blade>>& Blades() const { return _blades; }

    hf::Signal<>& NoActiveBladesEvent() { return _noActiveBladesEvent; }
    hf::Signal<IEnemy&>& EnemyHitEvent() { return _enemyHitEvent; }

private:
    void OnBladeHitted(IEnemy& enemy);

    hf::TemplateRef<Blade> _bladePrefab;
    float _rotationSpeed = 200;
    float _yOffset = 1;
    IGameFactory* _gameFactory = nullptr;
    std::vector<hf::Ref<Blade>> _blades;
    bool _isWorking = false;
    float _yRotation = 0;
    hf::Ref<hf::SceneObject> _playerTransform;
    hf::Vec3 _position{0};
    hf::Signal<> _noActiveBladesEvent;
    hf::Signal<IEnemy&> _enemyHitEvent;
};

}  // namespace hive
