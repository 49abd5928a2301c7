#pragma once
// An item that the player captures by standing next to it for a few seconds.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/characters/IAimTarget.h"

namespace hf {
class Animator;
class Collider;
}  // namespace hf

namespace hive {

class Player;
class TriggerObserver;

/// Its timer runs toward `_timeToCapture` while the living player stands in the radius and falls back
/// at `_uncaptureSpeed` while he is away.
class ItemForCapture : public hf::Component, public IAimTarget {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    hf::SceneObject* Transform() const override { return &Object(); }
    std::string ICO() const override { return _icoSprite; }
    bool IsAlive() const override { return !_isCompleted; }
    bool VisibleOnScree() const override { return false; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

    virtual void Init();
    virtual void OnPlayerInRadius();
    virtual void OnPlayerExitRadius();
    virtual void OnComplete();

    float Progress() const;
    bool InProgress() const { return _isCaptureInProgress; }
    bool IsCompleted() const { return _isCompleted; }
    float CapturingTimer() const { return _capturingTimer; }
    float TimeToCapture() const { return _timeToCapture; }

    hf::Signal<> CaptureStarted;
    hf::Signal<> CaptureStopped;
    hf::Signal<> Activated;
    hf::Signal<> CaptureUpdated;
    hf::Signal<> CaptureCompleted;

private:
    void OnWatchedEnter(hf::Collider& other);
    void OnWatchedExit(hf::Collider& other);
    bool PlayerCanCapture() const;

    hf::Ref<TriggerObserver> _triggerObserver;
    std::string _icoSprite;
    float _timeToCapture = 3;
    float _uncaptureSpeed = 0;
    bool _isInitialized = false;
    bool _isSubscribed = false;
    bool _isCaptureInProgress = false;
    bool _isCompleted = false;
    float _capturingTimer = 0;
    // The player inside the radius, watched from creation so that one who already stands there when
    // the capture starts counts as having entered.
    hf::Ref<Player> _playerInside;
    hf::Signal<IAimTarget&> _deactivated;
    hf::Connection _enter;
    hf::Connection _exit;
};

/// A terminal: an arrow above it and an animated capture zone on the ground while it waits.
class Computer : public ItemForCapture {
public:
    static constexpr const char* CapturingParameter = "Capturing";

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;

    void Init() override;
    void OnPlayerInRadius() override;
    void OnPlayerExitRadius() override;
    void OnComplete() override;

private:
    hf::Ref<hf::Animator> _zoneAnimator;
    hf::Ref<hf::SceneObject> _arrow;
};

}  // namespace hive
