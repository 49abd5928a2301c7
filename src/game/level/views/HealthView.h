#pragma once
// The health bars over the player and the enemies.
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class Camera;
class Image;
class Text;
}  // namespace hf

namespace hive {

class Health;
class IAreaContext;

/// A bar that jumps to the new share of hit points while a trail follows it, with a short flash.
class HealthView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IAreaContext& areaContext);
    void OnFrame() override { OnUpdate(); }
    void OnDestroyed() override;

    void Init(Health& health);
    void Deactivate();

protected:
    virtual void OnUpdate();
    virtual void OnDamage();
    virtual void OnHeal();
    virtual void FillStartValues();
    virtual void OnVisualUpdate() {}

    hive::Health* WatchedHealth() const;
    float Percent() const;
    hf::Image& LowerFiller() const { return *_lowerFiller; }
    hf::Image& UpperFiller() const { return *_upperFiller; }

private:
    void Unsubscribe();
    hf::Routine Trail(hf::Ref<hf::Image> filler, float target);
    hf::Routine Flash(hf::Color color);
    void RestartRoutines(hf::Ref<hf::Image> filler, hf::Color flashColor);

    hf::Ref<hf::Image> _upperFiller;
    hf::Ref<hf::Image> _lowerFiller;
    hf::Color _goodColor{1, 1, 1, 1};
    hf::Color _badColor{1, 0, 0, 1};
    float _preWaitTime = 0.3f;
    float _trailSpeed = 0.2f;
    hf::Ref<hf::Image> _flashImage;
    float _flashTime = 0.35f;
    hf::Curve _flashCurve;
    IAreaContext* _areaContext = nullptr;
    hf::Ref<hf::Camera> _camera;
    hf::Ref<hive::Health> _health;
    bool _isSubscribed = false;
    hf::RoutineHandle _trailRoutine;
    hf::RoutineHandle _flashRoutine;
};

/// An enemy's bar, shown only while the enemy is hurt.
class EnemyHealthView : public HealthView {
public:
    void Describe(hf::Fields& fields) override;

protected:
    void OnDamage() override;
    void OnHeal() override;
    void FillStartValues() override;

private:
    void UpdateVisibility();

    hf::Ref<hf::SceneObject> _visual;
};

/// The player's bar with its hit-point count; it keeps the player's own turn.
class PlayerHealthViewer : public HealthView {
public:
    void Describe(hf::Fields& fields) override;

protected:
    void OnUpdate() override {}
    void OnVisualUpdate() override;

private:
    hf::Ref<hf::Text> _counter;
};

}  // namespace hive
