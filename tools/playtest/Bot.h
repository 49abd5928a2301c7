#pragma once
// The bot's mind: from what it sees to where its thumb goes. It keeps enemies at arm's length while the
// gun works, walks over drops, follows the task's pointer and takes a perk when one is offered.
#include <functional>
#include <optional>
#include <vector>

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
    /// Never moves but for the push that the move hint waits for; it still taps the windows.
    bool standStill = false;
    /// Continues at most this many times after dying; then the defeat stands.
    int maxContinues = 3;
    /// Restarts the level from the pause window once, while the task of this index runs; -1 for never.
    int restartAtTask = -1;
    /// Frames a second that `Decide` is called at: the bot's waits are in seconds.
    int framesPerSecond = 60;
};

class Bot {
public:
    /// `blocked(from, to)` tells whether the ground between two points cannot be walked.
    using BlockedFn = std::function<bool(hf::Vec3 from, hf::Vec3 to)>;
    /// `path(from, to)` gives the corners of a walk over the ground from one point to the other, the end
    /// included; empty when there is none.
    using PathFn = std::function<std::vector<hf::Vec3>(hf::Vec3 from, hf::Vec3 to)>;

    Bot(BotSettings settings, uint64_t seed, BlockedFn blocked, PathFn path = nullptr);
    /// Called once a frame.
    Intent Decide(const Sight& sight);

    int Continues() const { return _continues; }
    /// The bot will not continue: the run has been lost.
    bool GaveUp() const { return _gaveUp; }

    /// Ground direction (x, z) that the bot wants to walk, from the state of the world alone; zero to stand.
    hf::Vec2 Steer(const Sight& sight);

private:
    std::optional<hf::Vec2> ChooseWindowTap(const Sight& sight);
    /// A wait given in frames at 60 a second, in frames at the bot's rate.
    int Frames(int at60) const;
    hf::Vec2 AvoidWalls(hf::Vec3 from, hf::Vec2 wish);
    /// The ground direction in which to set off for `to`: straight at it when nothing stands between,
    /// else along the walk round what does.
    hf::Vec2 Toward(hf::Vec3 from, hf::Vec3 to);

    BotSettings _settings;
    hf::Random _random;
    BlockedFn _blocked;
    PathFn _path;
    std::vector<hf::Vec3> _corners;
    hf::Vec3 _cornersTo{0};
    int _cornersAge = 0;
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
