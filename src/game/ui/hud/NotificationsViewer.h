#pragma once
// The panel of short scenario notices on the heads-up display.
#include <optional>

#include "engine/scene/Component.h"
#include "game/level/loop/LevelTextNotificationService.h"

namespace hf {
class Animator;
class Text;
}  // namespace hf

namespace hive {

class ILevelLoopService;

/// Shows one notice at a time for its time in real seconds; a new notice replaces the shown one. The
/// viewer's object is the panel: it is switched off while no notice shows.
class NotificationsViewer : public hf::Component {
public:
    using NotificationData = LevelTextNotificationService::NotificationData;
    static constexpr float MinShowTime = 0.5f;
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void OnEnabled() override;
    void OnDestroyed() override;

    void TryShowNotification(const NotificationData& data);
    void OnCurrentUpdated(const NotificationData& data);
    void StopNotification();
    /// Hides the panel unless a notice is being timed; the end of "Hide" calls it.
    void Deactivate();

    const std::optional<NotificationData>& Shown() const { return _notificationData; }

private:
    void Subscribe();
    void UnSubscribe();
    hf::Routine ShowRoutine(float showTime);

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _text;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    hf::RoutineHandle _showRoutine;
    std::optional<NotificationData> _notificationData;
};

}  // namespace hive
