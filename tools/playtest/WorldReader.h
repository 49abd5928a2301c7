#pragma once
// Reads, and never changes, what a player of the running game could see.
#include <optional>

#include "Sight.h"

namespace hf {
class Button;
class Runtime;
class UiModule;
}  // namespace hf
namespace hive {
class GameHost;
class ILevelLoopService;
}  // namespace hive

namespace playtest {

/// Where a finger would click this button now, when it would: on it, enabled and not covered.
std::optional<hf::Vec2> ButtonTapPoint(hf::UiModule& ui, hf::Button& button);

class WorldReader {
public:
    WorldReader(hf::Runtime& runtime, hive::GameHost& host) : _runtime(runtime), _host(host) {}
    Sight Read();

private:
    /// The level loop once the game has made it and a level runs on it; null before.
    hive::ILevelLoopService* LevelLoop();
    void ReadLevel(hive::ILevelLoopService& loop, Sight& sight);
    void ReadScreen(Sight& sight);
    /// What the current objective asks of the player, as its pointers and counters show it.
    void ReadObjective(hive::ILevelLoopService& loop, Sight& sight);

    hf::Runtime& _runtime;
    hive::GameHost& _host;
    hive::ILevelLoopService* _loop = nullptr;
};

}  // namespace playtest
