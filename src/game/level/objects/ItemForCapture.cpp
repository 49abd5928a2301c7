/*
 * Runs a capture timer that fills while a living player is in the radius and drains at a set speed
 * otherwise. Trigger events are followed from creation, but they start a capture only after Init.
 * OnFrame moves the timer and calls OnComplete once it is full, which ends the updates for good.
 * Computer calls the base step first in each override and then brings its arrow and zone in line.
 */
#include "game/level/objects/ItemForCapture.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/player/Player.h"

namespace hive {

void ItemForCapture::Describe(hf::Fields& fields) {
    fields.Required("_triggerObserver", _triggerObserver);
    fields.Optional("_icoSprite", _icoSprite);
    fields.Optional("_timeToCapture", _timeToCapture);
    fields.Optional("_uncaptureSpeed", _uncaptureSpeed);
}

void ItemForCapture::OnCreated() {
    if (auto* trigger = _triggerObserver.TryGet()) {
        _enter = trigger->TriggerEnter().Connect(*this, [this](hf::Collider& c) { OnWatchedEnter(c); });
        _exit = trigger->TriggerExit().Connect(*this, [this](hf::Collider& c) { OnWatchedExit(c); });
    }
}

void ItemForCapture::OnDestroyed() {
    if (auto* trigger = _triggerObserver.TryGet()) {
        trigger->TriggerEnter().Disconnect(_enter);
        trigger->TriggerExit().Disconnect(_exit);
    }
    _isSubscribed = false;
}

void ItemForCapture::Init() {
    _isSubscribed = true;
    _isInitialized = true;
    Activated.Raise();
    // Starts the capture for a player who was already inside and will send no new enter event. The
    // second check avoids starting it twice if an Activated listener has done so or Init is called
    // again.
    if (_playerInside && !_isCaptureInProgress) OnPlayerInRadius();
}

void ItemForCapture::OnWatchedEnter(hf::Collider& other) {
    auto* player = other.Object().GetComponent<Player>();
    if (!player) return;
    // Recorded even before Init, which reads it to find a waiting player.
    _playerInside = player;
    if (_isSubscribed) OnPlayerInRadius();
}

void ItemForCapture::OnWatchedExit(hf::Collider& other) {
    auto* player = other.Object().GetComponent<Player>();
    if (!player) return;
    // Compares the raw pointer, so only the player on record is cleared.
    if (_playerInside.RawUnchecked() == player) _playerInside = nullptr;
    if (_isSubscribed) OnPlayerExitRadius();
}

void ItemForCapture::OnPlayerInRadius() {
    _isCaptureInProgress = true;
    CaptureStarted.Raise();
}

void ItemForCapture::OnPlayerExitRadius() {
    _isCaptureInProgress = false;
    CaptureStopped.Raise();
}

bool ItemForCapture::PlayerCanCapture() const {
    if (!_isCaptureInProgress) return false;
    // A dead player, or one whose body is gone, captures nothing.
    auto* player = _playerInside.TryGet();
    return player && !player->DeathControl().IsDead();
}

// With 3 seconds to capture, a timer at 2.9 and a frame of 0.2, the sum 3.1 is cut to 3 and the
// capture completes. That last frame raises CaptureCompleted but not CaptureUpdated.
void ItemForCapture::OnFrame() {
    if (!_isInitialized || _isCompleted) return;
    const float dt = GetTime().deltaTime;
    if (PlayerCanCapture()) {
        _capturingTimer = std::min(_timeToCapture, _capturingTimer + dt);
        if (_capturingTimer >= _timeToCapture) {
            OnComplete();
            return;
        }
    } else {
        // At speed 2, a timer at 1.5 falls to 1 in a frame of 0.25; it stops at 0. The default
        // speed of 0 keeps what was gained.
        _capturingTimer = std::max(0.f, _capturingTimer - _uncaptureSpeed * dt);
    }
    CaptureUpdated.Raise();
}

void ItemForCapture::OnComplete() {
    // Set before the signals, so that listeners already see IsCompleted true and IsAlive false.
    _isCompleted = true;
    _deactivated.Raise(*this);
    CaptureCompleted.Raise();
}

float ItemForCapture::Progress() const {
    // Avoids dividing by 0; an item that needs no time reads as full even before it is captured.
    if (_timeToCapture <= 0) return 1;
    return std::clamp(_capturingTimer / _timeToCapture, 0.f, 1.f);
}

void Computer::Describe(hf::Fields& fields) {
    ItemForCapture::Describe(fields);
    fields.Required("_zoneAnimator", _zoneAnimator);
    fields.Required("_arrow", _arrow);
}

void Computer::OnCreated() {
    ItemForCapture::OnCreated();
    if (auto* arrow = _arrow.TryGet()) arrow->SetActive(false);
    if (auto* zone = _zoneAnimator.TryGet()) zone->Object().SetActive(false);
}

void Computer::Init() {
    ItemForCapture::Init();
    // A repeated Init on a captured terminal must not bring the arrow and the zone back.
    if (IsCompleted()) return;
    if (auto* arrow = _arrow.TryGet()) arrow->SetActive(true);
    if (auto* zone = _zoneAnimator.TryGet()) {
        zone->Object().SetActive(true);
        // The base Init may have started the capture while the zone was still off, and
        // OnPlayerInRadius skips the parameter then, so it is set here from the current state.
        zone->SetBool(CapturingParameter, InProgress());
    }
}

void Computer::OnPlayerInRadius() {
    ItemForCapture::OnPlayerInRadius();
    // The parameter is set only on a zone that is showing; Init catches up on a change missed
    // before that.
    if (auto* zone = _zoneAnimator.TryGet(); zone && zone->Object().ActiveInHierarchy())
        zone->SetBool(CapturingParameter, true);
}

void Computer::OnPlayerExitRadius() {
    ItemForCapture::OnPlayerExitRadius();
    if (auto* zone = _zoneAnimator.TryGet(); zone && zone->Object().ActiveInHierarchy())
        zone->SetBool(CapturingParameter, false);
}

// The completion listeners run inside the base call, so they still find the arrow and the zone
// showing.
void Computer::OnComplete() {
    ItemForCapture::OnComplete();
    if (auto* arrow = _arrow.TryGet()) arrow->SetActive(false);
    if (auto* zone = _zoneAnimator.TryGet()) zone->Object().SetActive(false);
}

}  // namespace hive
