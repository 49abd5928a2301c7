/*
 * Animates health bars from the signals of a health object. On a change one filler jumps to the
 * new share at once, while a routine moves the other after it and a second routine plays a flash.
 * The enemy's bar adds hiding at full health, and the player's adds a number refreshed through the
 * visual-update hook. Init binds the bar to a health object and can be repeated for another one.
 */
#include "game/level/views/HealthView.h"

#include <cmath>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/area/AreaContext.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/characters/Health.h"

namespace hive {

void HealthView::Describe(hf::Fields& fields) {
    fields.Required("_upperFiller", _upperFiller);
    fields.Required("_lowerFiller", _lowerFiller);
    fields.Optional("_goodColor", _goodColor);
    fields.Optional("_badColor", _badColor);
    fields.Optional("_preWaitTime", _preWaitTime);
    fields.Optional("_trailSpeed", _trailSpeed);
    fields.Required("_flashImage", _flashImage);
    fields.Optional("_flashTime", _flashTime);
    fields.Optional("_flashCurve", _flashCurve);
    fields.Constructor(this, &HealthView::Constructor);
}

void HealthView::Constructor(IAreaContext& areaContext) {
    _areaContext = &areaContext;
}

// The old health is disconnected before the reference changes. The fillers are not set here; they
// get their start values when the health raises its initialized signal.
void HealthView::Init(Health& health) {
    Object().SetActive(true);
    _flashImage->Object().SetActive(false);
    Unsubscribe();
    _health = &health;
    health.Damaged().Connect(this, &HealthView::OnDamage);
    health.Healed().Connect(this, &HealthView::OnHeal);
    health.Initialized().Connect(this, &HealthView::FillStartValues);
    _isSubscribed = true;
    _camera = nullptr;
    if (_areaContext) {
        // A view outside a level scene has no area camera to face.
        try {
            _camera = &_areaContext->Camera().Camera();
        } catch (const hf::Error&) {
        }
    }
    // Used both without an area context and when the lookup above failed.
    if (!_camera) _camera = hf::Camera::Main(GetRuntime());
}

void HealthView::Deactivate() {
    Object().SetActive(false);
}

void HealthView::OnDestroyed() {
    Unsubscribe();
}

void HealthView::Unsubscribe() {
    if (!_isSubscribed) return;
    if (auto* health = _health.TryGet()) {
        health->Damaged().Disconnect(this, &HealthView::OnDamage);
        health->Healed().Disconnect(this, &HealthView::OnHeal);
        health->Initialized().Disconnect(this, &HealthView::FillStartValues);
    }
    _isSubscribed = false;
}

Health* HealthView::WatchedHealth() const {
    return _health.TryGet();
}

float HealthView::Percent() const {
    auto* health = _health.TryGet();
    return health ? health->Percent() : 0;
}

void HealthView::OnUpdate() {
    // Copies the camera's rotation instead of aiming at its position, so the bar stays parallel to
    // the view plane wherever it stands.
    if (auto* camera = _camera.TryGet()) Object().SetRotation(camera->Object().Rotation());
}

void HealthView::FillStartValues() {
    _lowerFiller->Object().SetActive(false);
    _upperFiller->SetFillAmount(Percent());
    OnVisualUpdate();
}

// The upper filler drops at once and the lower one shows the loss until the trail catches up.
// Falling from 1.0 to 0.6 with the default settings, the lower filler waits 0.3 s and then shrinks
// by 0.2 per second, for about 2 s.
void HealthView::OnDamage() {
    if (!Object().ActiveInHierarchy()) return;
    _lowerFiller->SetColor(_badColor);
    _upperFiller->SetFillAmount(Percent());
    RestartRoutines(_lowerFiller, _badColor);
}

// The reverse of damage: the lower filler jumps ahead to show the gain, and the upper one grows up
// to it.
void HealthView::OnHeal() {
    if (!Object().ActiveInHierarchy()) return;
    _lowerFiller->SetColor(_goodColor);
    _lowerFiller->SetFillAmount(Percent());
    RestartRoutines(_upperFiller, _goodColor);
}

// Stops the running pair first, since an older trail would keep pulling a filler towards an
// outdated share.
void HealthView::RestartRoutines(hf::Ref<hf::Image> filler, hf::Color flashColor) {
    StopRoutine(_trailRoutine);
    _trailRoutine = StartRoutine(Trail(filler, Percent()));
    StopRoutine(_flashRoutine);
    _flashRoutine = StartRoutine(Flash(flashColor));
}

hf::Routine HealthView::Trail(hf::Ref<hf::Image> filler, float target) {
    _lowerFiller->Object().SetActive(true);
    co_await hf::Seconds{_preWaitTime};
    // The reference is tested on every pass, so the trail ends if the image is destroyed while it
    // waits.
    while (filler) {
        // Within 0.01 of the target the filler snaps to the exact share, and the lower filler is
        // hidden because both now match.
        if (std::fabs(filler->FillAmount() - target) > 0.01f) {
            filler->SetFillAmount(
                hf::MoveTowards(filler->FillAmount(), target, _trailSpeed * GetTime().deltaTime));
            OnVisualUpdate();
            co_await hf::NextFrame{};
        } else {
            filler->SetFillAmount(target);
            OnVisualUpdate();
            _lowerFiller->Object().SetActive(false);
            break;
        }
    }
}

hf::Routine HealthView::Flash(hf::Color color) {
    _flashImage->Object().SetActive(true);
    _flashImage->SetColor({1, 1, 1, 1});
    _flashImage->SetFillAmount(_lowerFiller->FillAmount());
    float elapsed = 0;
    while (elapsed < _flashTime) {
        elapsed += GetTime().deltaTime;
        // The last step may overshoot the flash time, so the ratio is clamped: 0.36 of 0.35 s
        // reads the curve at 1. A flash time of 0 skips the loop and this division.
        float alpha = _flashCurve.Evaluate(hf::Clamp01(elapsed / _flashTime));
        _flashImage->SetColor({color.r, color.g, color.b, alpha});
        // Follows the lower filler, so the flash keeps covering the bar while the trail shrinks
        // it.
        _flashImage->SetFillAmount(_lowerFiller->FillAmount());
        co_await hf::NextFrame{};
    }
    _flashImage->Object().SetActive(false);
}

void EnemyHealthView::Describe(hf::Fields& fields) {
    HealthView::Describe(fields);
    fields.Required("_visual", _visual);
}

void EnemyHealthView::UpdateVisibility() {
    // Switches a separate object rather than the view's own, because the base handlers ignore
    // changes while the view is inactive and the first hit would then not animate. Healing to full
    // hides the bar at once, even with a trail still running.
    _visual->SetActive(Percent() < 1);
}

void EnemyHealthView::FillStartValues() {
    HealthView::FillStartValues();
    UpdateVisibility();
}

void EnemyHealthView::OnDamage() {
    HealthView::OnDamage();
    UpdateVisibility();
}

void EnemyHealthView::OnHeal() {
    HealthView::OnHeal();
    UpdateVisibility();
}

void PlayerHealthViewer::Describe(hf::Fields& fields) {
    HealthView::Describe(fields);
    fields.Required("_counter", _counter);
}

// Runs on the start values and on each trail step, so after a hit the number changes once the
// trail's wait is over.
void PlayerHealthViewer::OnVisualUpdate() {
    auto* health = WatchedHealth();
    _counter->SetText(std::to_string(health ? health->Value() : 0));
}

}  // namespace hive
