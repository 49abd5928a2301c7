/*
 * Runs the notice panel from three signals of the notification service: show, update and stop. A
 * stored notice and a countdown routine belong together: TryShowNotification sets both, and the
 * routine's end or StopNotification clears both and plays "Hide". The action at the end of "Hide"
 * then calls Deactivate, which switches the panel off unless a new countdown has begun.
 */
#include "game/ui/hud/NotificationsViewer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/level/loop/ILevelLoopService.h"

namespace hive {

void NotificationsViewer::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_text", _text);
    fields.Action("Deactivate", this, &NotificationsViewer::Deactivate);
    fields.Constructor(this, &NotificationsViewer::Constructor);
}

void NotificationsViewer::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
    Deactivate();
    Subscribe();
}

void NotificationsViewer::OnEnabled() {
    // Back after the display was hidden: a notice whose timing stopped with it would stay forever.
    if (_notificationData && !_showRoutine.IsRunning()) {
        _notificationData.reset();
        Object().SetActive(false);
    }
}

void NotificationsViewer::OnDestroyed() {
    UnSubscribe();
}

void NotificationsViewer::Subscribe() {
    if (_isSubscribed) return;
    LevelTextNotificationService& service = _levelLoopService->NotificationService();
    service.NotificationShowed.Connect(this, &NotificationsViewer::TryShowNotification);
    service.CurrentUpdated.Connect(this, &NotificationsViewer::OnCurrentUpdated);
    service.Stopped.Connect(this, &NotificationsViewer::StopNotification);
    _isSubscribed = true;
}

void NotificationsViewer::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    LevelTextNotificationService& service = _levelLoopService->NotificationService();
    service.NotificationShowed.Disconnect(this, &NotificationsViewer::TryShowNotification);
    service.CurrentUpdated.Disconnect(this, &NotificationsViewer::OnCurrentUpdated);
    service.Stopped.Disconnect(this, &NotificationsViewer::StopNotification);
}

void NotificationsViewer::TryShowNotification(const NotificationData& data) {
    // A notice of 0.4 seconds is dropped, one of exactly 0.5 is shown. A dropped notice leaves the
    // one on show untouched.
    if (data.Text.empty() || data.ShowTime < MinShowTime) return;
    // Switched on before the notice is kept, so that enabling does not take it for a stale one.
    Object().SetActive(true);
    _notificationData = data;
    _animator->Play(ShowState);
    // The old countdown must end here, or it would hide the new notice when its own time ran out.
    if (_showRoutine.IsRunning()) _showRoutine.Stop();
    _showRoutine = StartRoutine(ShowRoutine(data.ShowTime));
}

void NotificationsViewer::OnCurrentUpdated(const NotificationData& data) {
    if (!_notificationData) return;
    _notificationData->Text = data.Text;
    _notificationData->ShowTime = data.ShowTime;
    _text->SetText(data.Text);
    // A running countdown keeps the time it started with: if 3 seconds are being waited and the
    // update says 5, the text changes but the panel still closes after 3.
    if (!_showRoutine.IsRunning()) _showRoutine = StartRoutine(ShowRoutine(data.ShowTime));
}

void NotificationsViewer::StopNotification() {
    if (!Object().ActiveInHierarchy()) return;
    _notificationData.reset();
    if (_showRoutine.IsRunning()) _showRoutine.Stop();
    _showRoutine = {};
    _animator->Play(HideState);
}

void NotificationsViewer::Deactivate() {
    // A new notice can arrive while "Hide" is still playing; its countdown keeps the late call
    // from switching the panel off.
    if (_showRoutine.IsRunning()) return;
    Object().SetActive(false);
}

hf::Routine NotificationsViewer::ShowRoutine(float showTime) {
    _text->SetText(_notificationData ? _notificationData->Text : std::string());
    _animator->Play(ShowState);
    co_await hf::RealSeconds{showTime};
    _animator->Play(HideState);
    // With the handle empty, Deactivate finds no countdown and can switch the panel off.
    _showRoutine = {};
    _notificationData.reset();
}

}  // namespace hive
