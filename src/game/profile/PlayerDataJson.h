#pragma once
// The stored form of the profile: compact JSON, one object per record, keys in field order, enumerations as
// their numbers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/PlayerData.h"

namespace hive {

std::string PlayerDataToJson(const PlayerData& playerData);

/// Reads a stored profile over the defaults of a new one: missing fields keep their defaults, and a value
/// that the game could not start with (a wrong type, a negative progress, a weapon without a record) falls
/// back to its default with a warning. Nothing when the text is not a JSON object.
std::optional<PlayerData> PlayerDataFromJson(std::string_view text, const GameDefaults& gameDefaults,
                                             const std::function<bool(WeaponTypeID)>& hasWeaponRecord);

}  // namespace hive
