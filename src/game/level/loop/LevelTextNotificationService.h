#pragma once
// Relays on-screen notices from the level's tasks to the heads-up display.
#include <string>

#include "engine/core/Signal.h"

namespace hf {
class Fields;
}

namespace hive {

/// Keeps no state: every call becomes one event.
class LevelTextNotificationService {
public:
    /// A notice as the scenario sets it on its acts.
    struct NotificationData {
        std::string Text;
        float ShowTime = 0;  // seconds the notice stays
        /// "{text}; ShowTime: {show time}".
        std::string ToString() const;
        void Describe(hf::Fields& fields);
    };

    void ShowNotification(const NotificationData& data) { NotificationShowed.Raise(data); }
    void UpdateCurrent(const NotificationData& data) { CurrentUpdated.Raise(data); }
    void ForceStop() { Stopped.Raise(); }

    hf::Signal<const NotificationData&> NotificationShowed;
    hf::Signal<const NotificationData&> CurrentUpdated;
    hf::Signal<> Stopped;
};

}  // namespace hive
