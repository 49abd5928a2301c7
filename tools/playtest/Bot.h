#pragma once
// The bot's mind: from what it sees to where its thumb goes. It keeps enemies at arm's length while the
// gun works, walks over drops, follows the task's pointer and takes a perk when one is offered.
#include <functional>
#include <optional>

#include "Sight.h"
#include "engine/core/Random.h"

namespace playtest {

/// What the thumbs do this frame.
struct Intent {
    /// The stick's deflection on the screen (length up to 1); none lifts the thumb off the stick.
    std::optional<hf::Vec2> stick;
    /// A tap at this screen point.
    std::optional<hf::Vec2> tap;
};

/// The stick deflection that walks the character along a ground direction (x, z), with the stick's up
/// running along the camera's yaw (in degrees).
hf::Vec2 StickForGround(hf::Vec2 ground, float cameraYaw);

struct BotSettings {
    /// Walks into the enemies and lets them bite until it has died once.
    bool careless = false;
    /// Continues at most this many times after dying; then the defeat stands.
    int maxContinues = 3;
    /// Restarts the level from the pause window once, while the task of this index runs; -1 for never.
    int restartAtTask = -1;
};

class Bot {
public:
    /// `blocked(from, to)` tells whether the ground between two points cannot be walked.
    using BlockedFn = std::function<bool(hf::Vec3 from, hf::Vec3 to)>;

    Bot(BotSettings settings, uint64_t seed, BlockedFn blocked);
    /// Called once a frame.
    Intent Decide(const Sight& sight);

    int Continues() const { return _continues; }
    /// The bot will not continue: the run has been lost.
    bool GaveUp() const { return _gaveUp; }

    /// Ground direction (x, z) that the bot wants to walk, from the state of the world alone; zero to stand.
    hf::Vec2 Steer(const Sight& sight);

private:
    std::optional<hf::Vec2> ChooseWindowTap(const Sight& sight);
    hf::Vec2 AvoidWalls(hf::Vec3 from, hf::Vec2 wish);
    /// Where to walk for `to`: `to` itself when the way is open, else the open gate that leads there.
    hf::Vec2 Waypoint(const Sight& sight, hf::Vec2 to);
    /// Whether the trooper's body fits along the straight walk from `from` to `to`.
    bool Clear(hf::Vec3 from, hf::Vec3 to) const;

    BotSettings _settings;
    hf::Random _random;
    BlockedFn _blocked;
    int _windowFrames = 0;
    int _sinceTap = 1000;
    int _continues = 0;
    bool _gaveUp = false;
    bool _diedOnce = false;
    bool _tappedWindow = false;
    int _restartTaps = 0;
    float _orbitSign = 1;
    hf::Vec2 _wander{0};
    int _wanderFrames = 0;
    int _nearGoalFrames = 0;
    int _backOffFrames = 0;
};

}  // namespace playtest
