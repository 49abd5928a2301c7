#pragma once
// Floating damage numbers over the characters that are hit.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace hf {
class Camera;
class Text;
}  // namespace hf

namespace hive {

class IAreaContext;
class IDamageable;
class ILevelLoopService;

/// One number that follows a damaged character; hits within its life add up and restart its rise.
class BulletHitUi : public hf::Component {
public:
    static constexpr float HeadHeight = 1.25f;

    void Describe(hf::Fields& fields) override;

    void Init(hf::Camera& camera, IDamageable& damageable);
    void Show(int hitDamage);
    void Deactivate();

    bool IsForPlayer = false;
    IDamageable* Damageable() const { return _damageable.TryGet(); }
    int Damage() const { return _damage; }

private:
    friend class BulletsHitsUiViewer;
    hf::Routine Life();
    void Follow(float k);

    hf::Ref<hf::Text> _text;
    float _lifeTime = 0.5f;
    hf::Vec2 _targetPosOffset{25, 100};
    hf::Curve _posCurve = hf::Curve::Linear();
    hf::Curve _alphaCurve = hf::Curve::Constant(1);
    hf::Ref<hf::Camera> _camera;
    int _damage = 0;
    hf::Ref<IDamageable> _damageable;
    hf::RoutineHandle _lifeRoutine;
};

/// Makes one marker per damaged character, from the player's template for the player, and reuses it.
class BulletsHitsUiViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, IAreaContext& areaContext);
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnDamageRecieved(IDamageable& damageable, int amount);
    const std::vector<hf::Ref<BulletHitUi>>& Markers() const { return _hitUIs; }

private:
    bool IsPlayer(const IDamageable& damageable) const;

    hf::TemplateRef<BulletHitUi> _hitUiPrefab;
    hf::TemplateRef<BulletHitUi> _playerHitUiPrefab;
    // In the order made, so that the first match is the same on every run.
    std::vector<hf::Ref<BulletHitUi>> _hitUIs;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    IAreaContext* _areaContext = nullptr;
};

}  // namespace hive
