/*
 * Counts the time a living player spends inside a trigger and completes once it reaches
 * _targetTime. The trigger is watched from creation, but until Init the handlers only record who
 * is inside; afterwards they drive OnPlayerInRadius and OnPlayerExitRadius, which set OnZone.
 * OnFrame advances the timer and the fills while PlayerHolds is true. OnComplete and OnFailed
 * clear _isInitialized, which stops the counting until another Init, and raise _deactivated for
 * users of the aim target interface.
 */
#include "game/level/objects/ZoneControlObject.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/player/Player.h"

namespace hive {

void ZoneControlObject::Describe(hf::Fields& fields) {
    fields.Required("_triggerObserver", _triggerObserver);
    fields.Required("_onZoneIndicator", _onZoneIndicator);
    fields.Required("_centerFiller", _centerFiller);
    fields.Required("_centerFiller2", _centerFiller2);
    fields.Optional("_zoneObject", _zoneObject);
    fields.Optional("_activateIndicator", _activateIndicator);
    fields.Optional("_targetTime", _targetTime);
    fields.Optional("_outTime", _outTime);
    fields.Optional("_icoSprite", _icoSprite);
    fields.Optional("_canvas", _canvas);
}

void ZoneControlObject::OnCreated() {
    // The indicator waits for an entry, the canvas for an exit and the two fillers for Init.
    if (auto* indicator = _activateIndicator.TryGet()) indicator->SetActive(false);
    if (auto* canvas = _canvas.TryGet()) canvas->SetActive(false);
    if (auto* filler = _centerFiller.TryGet()) filler->Object().SetActive(false);
    if (auto* filler = _centerFiller2.TryGet()) filler->Object().SetActive(false);
    if (auto* trigger = _triggerObserver.TryGet()) {
        _enter = trigger->TriggerEnter().Connect(*this, [this](hf::Collider& c) { OnWatchedEnter(c); });
        _exit = trigger->TriggerExit().Connect(*this, [this](hf::Collider& c) { OnWatchedExit(c); });
    }
}

void ZoneControlObject::OnDestroyed() {
    if (auto* trigger = _triggerObserver.TryGet()) {
        trigger->TriggerEnter().Disconnect(_enter);
        trigger->TriggerExit().Disconnect(_exit);
    }
    _isSubscribed = false;
}

void ZoneControlObject::Init() {
    _isSubscribed = true;
    _isCompleted = false;
    _isFailed = false;
    _controlTimer = 0;
    _outTimer = 0;
    _firstEnter = OnZone;
    _isInitialized = true;
    if (auto* camera = hf::Camera::Main(GetRuntime())) _camera = camera->Object();
    if (auto* filler = _centerFiller.TryGet()) filler->Object().SetActive(true);
    if (auto* filler = _centerFiller2.TryGet()) filler->Object().SetActive(true);
    if (auto* ring = _onZoneIndicator.TryGet()) {
        ring->Object().SetActive(true);
        const int tiling = static_cast<int>(ring->MaterialInstance().GetFloat(TilingProperty));
        // The ring's tiling sets the number of steps: 20 gives a step of 0.05. A tiling below one
        // falls back to a single step, so SetFill never divides by zero.
        _stepValue = tiling > 0 ? 1.f / static_cast<float>(tiling) : 1.f;
    }
    SetFill(0);
    // A player already inside sends no new enter signal, so the entry is made by hand; the OnZone
    // test keeps ZoneEntered from being raised again for someone already counted.
    if (auto* player = _playerInside.TryGet(); player && !OnZone) {
        _player = player;
        OnPlayerInRadius();
    }
}

void ZoneControlObject::OnWatchedEnter(hf::Collider& other) {
    auto* player = other.Object().GetComponent<Player>();
    if (!player) return;
    // Recorded before the check below, so that Init can find a player who came early.
    _playerInside = player;
    if (!_isInitialized) return;
    _player = player;
    OnPlayerInRadius();
}

void ZoneControlObject::OnWatchedExit(hf::Collider& other) {
    auto* player = other.Object().GetComponent<Player>();
    if (!player) return;
    // Only the recorded player is forgotten; another one leaving does not clear the record.
    if (_playerInside.RawUnchecked() == player) _playerInside = nullptr;
    if (!_isInitialized) return;
    _player = nullptr;
    OnPlayerExitRadius();
}

void ZoneControlObject::OnPlayerInRadius() {
    OnZone = true;
    _outTimer = 0;
    // Leaving does not clear this, so from the first entry on OnFrame keeps running, also while
    // the player is outside.
    _firstEnter = true;
    if (auto* indicator = _activateIndicator.TryGet()) indicator->SetActive(true);
    if (auto* canvas = _canvas.TryGet()) canvas->SetActive(false);
    ZoneEntered.Raise();
}

void ZoneControlObject::OnPlayerExitRadius() {
    OnZone = false;
    _outTimer = 0;
    if (auto* indicator = _activateIndicator.TryGet()) indicator->SetActive(false);
    if (auto* canvas = _canvas.TryGet()) canvas->SetActive(true);
    ZoneExited.Raise();
}

bool ZoneControlObject::PlayerHolds() const {
    if (!OnZone) return false;
    auto* player = _player.TryGet();
    // A dead player pauses the timer even though OnZone may still be true.
    return player && !player->DeathControl().IsDead();
}

void ZoneControlObject::OnFrame() {
    if (!_isInitialized || _isCompleted || _isFailed || !_firstEnter) return;
    // The timer keeps its value here: a player who leaves after 12 seconds goes on from 12 after
    // coming back. Meanwhile the canvas is turned to match the camera.
    if (!PlayerHolds()) {
        if (auto* canvas = _canvas.TryGet(); canvas && _camera) canvas->SetRotation(_camera->Rotation());
        if (auto* zone = _zoneObject.TryGet()) zone->SetActive(false);
        return;
    }
    if (auto* zone = _zoneObject.TryGet()) zone->SetActive(true);
    const float target = static_cast<float>(_targetTime);
    // Capped at the target, so that a long last frame cannot push SecondsLeft below zero.
    _controlTimer = std::min(target, _controlTimer + GetTime().deltaTime);
    SetFill(target > 0 ? std::clamp(_controlTimer / target, 0.f, 1.f) : 1.f);
    // The completing frame raises ControlCompleted in place of ControlUpdated, so a listener needs
    // both to see the last value.
    if (_controlTimer >= target && !_isCompleted)
        OnComplete();
    else
        ControlUpdated.Raise();
}

// The ring advances by whole steps, each worth 0.01 in its material, while the two centre fillers
// share the range, the second starting once the first is full. With a step of 0.05, a share of
// 0.52 makes 10 steps and sets the ring to 0.1, the first filler to 1 and the second to 0.04.
void ZoneControlObject::SetFill(float q) {
    if (auto* ring = _onZoneIndicator.TryGet())
        ring->SetFloat(FillAmountProperty, std::floor(q / _stepValue) * 0.01f);
    if (auto* filler = _centerFiller.TryGet())
        filler->SetFloat(FillAmountProperty, std::clamp(2 * q, 0.f, 1.f));
    if (auto* filler = _centerFiller2.TryGet())
        filler->SetFloat(FillAmountProperty, std::clamp(2 * q - 1, 0.f, 1.f));
}

void ZoneControlObject::OnComplete() {
    // The flags change before the signals, so listeners find IsAlive false, and one that calls
    // Init from its handler does not have that undone afterwards.
    _isCompleted = true;
    _isInitialized = false;
    ControlCompleted.Raise();
    _deactivated.Raise(*this);
}

void ZoneControlObject::OnFailed() {
    // The timer is left alone, so Progress still tells how far the player came.
    _isFailed = true;
    _isInitialized = false;
    ControlFailed.Raise();
    _deactivated.Raise(*this);
}

int ZoneControlObject::SecondsLeft() const {
    // Only full seconds are taken off: with a target of 20, a timer of 0.4 still gives 20 and 19.6
    // gives 1.
    return _targetTime - static_cast<int>(std::floor(_controlTimer));
}

float ZoneControlObject::Progress() const {
    // A zone without a target time counts as done, matching the full fill that OnFrame sets.
    if (_targetTime <= 0) return 1;
    return std::clamp(_controlTimer / static_cast<float>(_targetTime), 0.f, 1.f);
}

}  // namespace hive
