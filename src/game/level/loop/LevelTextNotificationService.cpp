/*
 * Formats a notice as one line, for example "Hi; ShowTime: 2.5", and binds its two fields, both of
 * them optional.
 */
#include "game/level/loop/LevelTextNotificationService.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace hive {

std::string LevelTextNotificationService::NotificationData::ToString() const {
    return fmt::format("{}; ShowTime: {}", Text, ShowTime);
}

void LevelTextNotificationService::NotificationData::Describe(hf::Fields& fields) {
    fields.Optional("Text", Text);
    fields.Optional("ShowTime", ShowTime);
}

}  // namespace hive
