/*
 * Turns a zone's signals into task progress, a countdown notice and an outcome. ActivateTask
 * prepares the notice and starts the zone; after Subscribe, the zone's completed and failed
 * signals end the task, while entering, leaving and updates drive the notice. The last seen number
 * of seconds is shared by the entry and update handlers, so a returning player sees the current
 * count at once.
 */
#include "game/level/scenario/ZoneControlTask.h"

#include <string>

#include "game/level/loop/ILevelLoopService.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/scenario/ZoneControlAct.h"

namespace hive {

namespace {
// How long the zone notice stays up: it is stopped on leaving and replaced on completion.
constexpr float NoticeShowTime = 100;
}  // namespace

ZoneControlTask::ZoneControlTask(hive::ZoneControlAct& zoneControlAct) : _act(zoneControlAct) {
    // A level names what its zone is (a relay, a pump station); the escape area is the default.
    if (!zoneControlAct.NotificationText.empty()) _notificationText = zoneControlAct.NotificationText;
}

ZoneControlObject* ZoneControlTask::Zone() const {
    auto* act = _act.TryGet();
    return act ? act->Zone.TryGet() : nullptr;
}

std::string ZoneControlTask::Ico() const {
    auto* zone = Zone();
    return zone ? zone->ICO() : std::string();
}

float ZoneControlTask::Progress() const {
    auto* zone = Zone();
    return zone ? zone->Progress() : 0;
}

// Replaces the first tag only: with 12 seconds the default text ends in "12" on its second line. A
// text without the tag comes back unchanged.
std::string ZoneControlTask::NoticeText(int seconds) const {
    std::string text = _notificationText;
    if (auto at = text.find(SecondsTag); at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(SecondsTag), std::to_string(seconds));
    return text;
}

void ZoneControlTask::ActivateTask() {
    LevelTask::ActivateTask();
    // The count is 0 until the first update from the zone supplies a real one.
    _description.Text = NoticeText(0);
    _description.ShowTime = NoticeShowTime;
    if (auto* zone = Zone()) zone->Init();
}

void ZoneControlTask::Subscribe() {
    auto* zone = Zone();
    if (_isSubscribed || !zone) return;
    _isSubscribed = true;
    // UnSubscribe uses this reference instead of Zone, so it disconnects from the object connected
    // here even if the act has since gone.
    _subscribedZone = zone;
    _updated = zone->ControlUpdated.Connect(*this, [this] { OnControlUpdated(); });
    _completed = zone->ControlCompleted.Connect(*this, [this] { Complete(); });
    _failed = zone->ControlFailed.Connect(*this, [this] { Failed(); });
    _exited = zone->ZoneExited.Connect(*this, [this] { OnZoneExited(); });
    _entered = zone->ZoneEntered.Connect(*this, [this] { OnZoneEntered(); });
}

void ZoneControlTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* zone = _subscribedZone.TryGet()) {
        zone->ControlUpdated.Disconnect(_updated);
        zone->ControlCompleted.Disconnect(_completed);
        zone->ControlFailed.Disconnect(_failed);
        zone->ZoneExited.Disconnect(_exited);
        zone->ZoneEntered.Disconnect(_entered);
    }
}

void ZoneControlTask::OnZoneEntered() {
    _description.Text = NoticeText(_secondsLeft);
    LevelLoopService().NotificationService().ShowNotification(_description);
}

void ZoneControlTask::OnZoneExited() {
    LevelLoopService().NotificationService().ForceStop();
}

// The text is rebuilt only when the number of seconds changes: several updates at 7 cause one
// rewrite. Outside the zone the number is still stored, but the notice stays untouched.
void ZoneControlTask::OnControlUpdated() {
    auto* zone = Zone();
    if (zone && zone->SecondsLeft() != _secondsLeft) {
        _secondsLeft = zone->SecondsLeft();
        if (zone->OnZone) {
            _description.Text = NoticeText(_secondsLeft);
            LevelLoopService().NotificationService().UpdateCurrent(_description);
        }
    }
    // Raised on every update, as Progress can move while the number of seconds stays the same.
    TaskUpdated.Raise();
}

}  // namespace hive
