#pragma once
// The game configuration: the first scene and the level from which start-up goes to the lobby.
#include <string>

#include "engine/assets/Fields.h"

namespace hive {

/// Stack-trace modes of the log (0 none, 1 script only, 2 full); kept in the asset, read by nothing.
struct LogStackTrace {
    int Info = 0;
    int Errors = 1;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/Balance/GameConfig".
struct GameStaticData {
    std::string InitialScene = "Initial";
    bool CanLoadCurrentOpenedScene = false;
    LogStackTrace LogStackTraceDev;
    LogStackTrace LogStackTraceRelease;
    int FirstLobbyLevel = 1;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
