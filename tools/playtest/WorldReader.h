#pragma once
// Reads, and never changes, what a player of the running game could see.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Sight.h"

namespace hf {
class Button;
class Runtime;
class SceneObject;
class UiModule;
}  // namespace hf
namespace hive {
class GameHost;
class ILevelLoopService;
}  // namespace hive

namespace playtest {

/// Where a finger would click this button now, when it would: on it, enabled and not covered.
std::optional<hf::Vec2> ButtonTapPoint(hf::UiModule& ui, hf::Button& button);

/// Whether the object's path ("Root/Parent/Object") ends with `end`, found without spelling the path out.
bool PathEndsWith(const hf::SceneObject& object, std::string_view end);
/// The live, active objects whose paths end with `path`, in the active and the lasting scene.
std::vector<hf::SceneObject*> AllOnScreen(hf::Runtime& runtime, std::string_view path);
/// The first of them, or null.
hf::SceneObject* FindOnScreen(hf::Runtime& runtime, std::string_view path);
/// The button that a tutorial step lifts above its dimming now, when one does.
hf::Button* LiftedTutorialButton(hf::Runtime& runtime);
/// Whether the ground between two points cannot be walked, as the level's navigation mesh says.
std::function<bool(hf::Vec3 from, hf::Vec3 to)> GroundBlocked(hf::Runtime& runtime);
/// The corners of a walk over the running level's ground; none without a mesh.
std::function<std::vector<hf::Vec3>(hf::Vec3 from, hf::Vec3 to)> GroundPath(hf::Runtime& runtime);
/// The lobby's start-up sequence (the reward, the tutorials, a new weapon) still runs.
bool LobbySequenceRuns(hf::Runtime& runtime);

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
