#pragma once
// Walks the running game's screens by touches: frames at a fixed step, taps on the buttons that a finger
// could take now, the bot for the fighting, and the lobby's start-up sequence answered step by step.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "RunSupport.h"
#include "Sight.h"
#include "TouchPad.h"
#include "WorldReader.h"

namespace hf {
class Button;
class SceneObject;
}  // namespace hf
namespace hive {
class GameLaunch;
}

namespace playtest {

/// A step of the walk that could not be made.
struct WalkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Walker {
public:
    Walker(FrameRunner& frames, uint64_t seed);
    virtual ~Walker() = default;
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    /// One frame with no touch but what was put on the pad; a logged error, a signal's stop or the game
    /// quitting ends the walk.
    void Frame();
    void Wait(double seconds);

    /// The live, active object whose path ends with `path`, in the active or the lasting scene.
    hf::SceneObject* Find(std::string_view path);
    bool Has(std::string_view path) { return Find(path) != nullptr; }
    void WaitForObject(std::string_view path, double seconds);

    /// Waits until the button at `path` takes a finger, then taps it.
    void Tap(std::string_view path, double seconds = 3);
    /// Taps the button where a finger would take it now; false when it would not.
    bool TapButton(hf::Button& button);
    /// Drags the list at `viewport` towards `button`, a swipe at a time, until a finger could take it; false
    /// when it still could not after a few swipes.
    bool ScrollToButton(std::string_view viewport, hf::Button& button);
    void WaitFor(const std::function<bool(const Sight&)>& done, double seconds, const char* what);

    /// The bot plays until `done`; careless, it walks into the enemies. Its frames are not drawn.
    void Play(const std::function<bool(const Sight&)>& done, bool careless, double seconds, const char* what);

    /// Follows the lobby's start-up sequence to its end or until it starts a level: the windows it opens
    /// are answered and each tutorial step's lifted button tapped, with a look before each.
    void Sequence();

    /// A new-weapon window that still waits for an answer.
    bool NewWeaponWindowOpen();

protected:
    /// Called where the walk stops to look at what the screen shows.
    virtual void Look(const std::string& label) { static_cast<void>(label); }

    FrameRunner& _frames;
    hive::GameLaunch& _game;
    WorldReader _reader;
    TouchPad _pad;

private:
    hf::Button* LiftedButton();
    bool SequenceRuns();

    uint64_t _seed;
    int _bots = 0;
};

}  // namespace playtest
