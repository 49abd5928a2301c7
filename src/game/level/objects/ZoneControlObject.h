#pragma once
// A zone that the player holds by standing inside it for a while.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/characters/IAimTarget.h"

namespace hf {
class Collider;
class Material;
class MeshRenderer;
}  // namespace hf

namespace hive {

class Player;
class TriggerObserver;

/// Its timer runs toward `_targetTime` while the living player stands inside, and never falls; the ring
/// on the ground fills in steps and the centre fills in two halves.
class ZoneControlObject : public hf::Component, public IAimTarget {
public:
    static constexpr const char* FillAmountProperty = "_FillAmount";
    static constexpr const char* TilingProperty = "_Tiling";

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    hf::SceneObject* Transform() const override { return &Object(); }
    std::string ICO() const override { return _icoSprite; }
    bool IsAlive() const override { return !_isCompleted && !_isFailed; }
    bool VisibleOnScree() const override { return false; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

    virtual void Init();
    virtual void OnPlayerInRadius();
    virtual void OnPlayerExitRadius();
    virtual void OnComplete();
    virtual void OnFailed();

    int SecondsLeft() const;
    float Progress() const;
    bool FirstEnter() const { return _firstEnter; }
    bool OnZone = false;
    bool IsCompleted() const { return _isCompleted; }
    bool IsFailed() const { return _isFailed; }
    float ControlTimer() const { return _controlTimer; }
    int TargetTime() const { return _targetTime; }

    hf::Signal<> ZoneEntered;
    hf::Signal<> ZoneExited;
    hf::Signal<> ControlUpdated;
    hf::Signal<> ControlCompleted;
    hf::Signal<> ControlFailed;

private:
    void OnWatchedEnter(hf::Collider& other);
    void OnWatchedExit(hf::Collider& other);
    bool PlayerHolds() const;
    void SetFill(float q);

    hf::Ref<TriggerObserver> _triggerObserver;
    hf::Ref<hf::MeshRenderer> _onZoneIndicator;
    hf::Ref<hf::MeshRenderer> _centerFiller;
    hf::Ref<hf::MeshRenderer> _centerFiller2;
    hf::Ref<hf::SceneObject> _zoneObject;
    hf::Ref<hf::SceneObject> _activateIndicator;
    int _targetTime = 20;
    int _outTime = 5;
    std::string _icoSprite;
    hf::Ref<hf::SceneObject> _canvas;

    bool _isInitialized = false;
    bool _isSubscribed = false;
    bool _isCompleted = false;
    bool _isFailed = false;
    bool _firstEnter = false;
    float _controlTimer = 0;
    float _outTimer = 0;
    float _stepValue = 0.01f;
    hf::Ref<hf::SceneObject> _camera;
    hf::Ref<Player> _player;
    // Watched from creation, so that a player who already stands inside when the zone starts counts.
    hf::Ref<Player> _playerInside;
    hf::Signal<IAimTarget&> _deactivated;
    hf::Connection _enter;
    hf::Connection _exit;
};

}  // namespace hive
