/*
 * Ties the start-up configuration to its text keys.
 */
#include "game/data/GameStaticData.h"

namespace hive {

void LogStackTrace::Describe(hf::Fields& fields) {
    fields.Optional("Info", Info);
    fields.Optional("Errors", Errors);
}

void GameStaticData::Describe(hf::Fields& fields) {
    fields.Optional("InitialScene", InitialScene);
    fields.Optional("CanLoadCurrentOpenedScene", CanLoadCurrentOpenedScene);
    // Both log entries use the LogStackTrace record, so each nests its own Info and Errors values.
    fields.Optional("LogStackTraceDev", LogStackTraceDev);
    fields.Optional("LogStackTraceRelease", LogStackTraceRelease);
    fields.Optional("FirstLobbyLevel", FirstLobbyLevel);
}

}  // namespace hive
