/*
 * Declares a task that reads its progress and icon from the act's zone and keeps its own notice
 * data. The connections belong to one subscribed zone and are valid while the subscribed flag is
 * set.
 */
#pragma once
// Hold a zone for its whole time.
#include <string>

#include "engine/core/Signal.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class ZoneControlAct;
class ZoneControlObject;

/// Starts the zone and completes with it; a notice counts the seconds left while the player is inside.
class ZoneControlTask : public LevelTask {
public:
    // Placeholder in the notice text that NoticeText swaps for the number.
    static constexpr const char* SecondsTag = "<sec>";

    explicit ZoneControlTask(hive::ZoneControlAct& zoneControlAct);

    std::string Ico() const override;
    // Null, so this task gives no scene object as its target.
    hf::SceneObject* Target() const override { return nullptr; }
    bool IsProgressable() const override { return true; }
    float Progress() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;

    // This method hides the class of the same name, so inside the class the type has to be written
    // with its namespace.
    hive::ZoneControlAct* ZoneControlAct() const { return _act.TryGet(); }
    ZoneControlObject* Zone() const;
    const LevelTextNotificationService::NotificationData& Description() const { return _description; }

private:
    std::string NoticeText(int seconds) const;
    void OnZoneEntered();
    void OnZoneExited();
    void OnControlUpdated();

    hf::Ref<hive::ZoneControlAct> _act;
    hf::Ref<ZoneControlObject> _subscribedZone;
    std::string _notificationText = "Protect the Escape Area\n<sec>";
    LevelTextNotificationService::NotificationData _description;
    // Last number of seconds read from the zone, used to detect a change.
    int _secondsLeft = 0;
    bool _isSubscribed = false;
    hf::Connection _updated;
    hf::Connection _completed;
    hf::Connection _failed;
    hf::Connection _exited;
    hf::Connection _entered;
};

}  // namespace hive
