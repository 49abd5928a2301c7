/*
 * Drives the running game as a player's hand would: it looks for objects in the scenes, pushes
 * touches to the pad and plays frames of a sixtieth of a second until something appears or time
 * runs out. Waiting and tapping are built on Frame, which turns a halt or a quit into a WalkError;
 * Play runs its own frame loop around a bot. Time limits count the game's frames, not wall-clock
 * time.
 */
#include "Walker.h"

#include <cmath>

#include "Bot.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "game/GameApp.h"
#include "game/ui/tutorials/FakeElementViewer.h"
#include "game/ui/tutorials/PressButtonTutorialViewer.h"
#include "game/ui/windows/NewWeaponWindow.h"

namespace playtest {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

Walker::Walker(FrameRunner& frames, uint64_t seed)
    : _frames(frames),
      _game(frames.Game()),
      _reader(_game.Rt(), _game.Host()),
      _pad(_game.Rt().Module<hf::TouchInput>()),
      _seed(seed) {}

void Walker::Frame() {
    if (std::optional<std::string> halt = _frames.Halt()) throw WalkError(*halt);
    _pad.BeginFrame();
    if (!_frames.Step(FrameSeconds)) throw WalkError("the game quit");
}

// Rounds to whole frames: 0.2 s plays 12, and less than half a frame plays none.
void Walker::Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Frame();
}

// Depth first, the active scene before the lasting one, and the first match wins. An inactive or
// destroyed object hides its whole subtree.
hf::SceneObject* Walker::Find(std::string_view path) {
    hf::SceneObject* found = nullptr;
    std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
        if (found || o.IsDestroyed() || !o.ActiveInHierarchy()) return;
        // A plain text suffix: "LobbyHud" does not match "LobbyHud_Tutorials", but a short name
        // also matches a longer one that ends in it.
        if (EndsWith(o.Path(), path)) {
            found = &o;
            return;
        }
        for (auto& child : o.Children()) walk(*child);
    };
    for (hf::Scene* scene : {&_game.Rt().Scenes().Active(), &_game.Rt().Scenes().Persistent()})
        for (auto& root : scene->Roots()) walk(*root);
    return found;
}

void Walker::WaitForObject(std::string_view path, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
        if (Has(path)) return;
        Frame();
    }
    throw WalkError("no " + std::string(path) + " within " + std::to_string(seconds) + " s");
}

bool Walker::TapButton(hf::Button& button) {
    auto point = ButtonTapPoint(_game.Rt().Module<hf::UiModule>(), button);
    if (!point) return false;
    _pad.Tap(*point);
    Frame();
    Frame();
    return true;
}

bool Walker::ScrollToButton(std::string_view viewport, hf::Button& button) {
    constexpr int Swipes = 8;
    constexpr int SwipeFrames = 12;
    auto& ui = _game.Rt().Module<hf::UiModule>();
    for (int swipe = 0; swipe <= Swipes; ++swipe) {
        if (ButtonTapPoint(ui, button)) return true;
        hf::SceneObject* view = Find(viewport);
        auto* rect = view ? view->GetComponent<hf::RectTransform>() : nullptr;
        // The last pass only checks: eight swipes get nine looks at the button.
        if (!rect || swipe == Swipes) return false;
        hf::UiRect r = rect->WorldRect();
        hf::Vec2 centre = (r.min + r.max) * 0.5f;
        float reach = (r.max.y - r.min.y) * 0.3f;
        // The finger moves up, and the list with it, to show what lies below; down for what lies above.
        if (auto* target = button.Object().GetComponent<hf::RectTransform>()) {
            hf::UiRect t = target->WorldRect();
            if ((t.min.y + t.max.y) * 0.5f > centre.y) reach = -reach;
        }
        _pad.DragBegin(centre - hf::Vec2(0, reach));
        Frame();
        for (int i = 1; i <= SwipeFrames; ++i) {
            // Runs from one side of the centre to the other. In a viewport 1000 high the reach is
            // 300, and twelve steps of 50 take the finger from -300 to 300.
            _pad.DragMove(centre + hf::Vec2(0, reach * (2.f * static_cast<float>(i) / SwipeFrames - 1.f)));
            Frame();
        }
        // Held still before the lift, so that the list stops where the finger left it.
        for (int i = 0; i < 6; ++i) {
            _pad.DragMove(centre + hf::Vec2(0, reach));
            Frame();
        }
        _pad.DragEnd();
        Wait(0.5);
    }
    return false;
}

void Walker::Tap(std::string_view path, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
        // Looked up anew on each try, because frames played in between may destroy or replace the
        // object.
        if (hf::SceneObject* o = Find(path))
            if (auto* button = o->GetComponent<hf::Button>())
                if (TapButton(*button)) return;
        Frame();
    }
    throw WalkError("could not tap " + std::string(path));
}

void Walker::WaitFor(const std::function<bool(const Sight&)>& done, double seconds, const char* what) {
    for (int i = 0; i < seconds * 60; ++i) {
        if (done(_reader.Read())) return;
        Frame();
    }
    throw WalkError(std::string("waited in vain for ") + what);
}

void Walker::Play(const std::function<bool(const Sight&)>& done, bool careless, double seconds,
                  const char* what) {
    hf::Runtime& runtime = _game.Rt();
    // Nobody looks at the fighting: its frames are not drawn, which makes the walk many times faster.
    bool drawing = runtime.Drawing();
    runtime.SetDrawing(false);
    struct Restore {
        hf::Runtime& runtime;
        bool drawing;
        ~Restore() { runtime.SetDrawing(drawing); }
    } restore{runtime, drawing};
    // The counter gives each bot of a walk its own seed: with a walk seed of 1, the first gets
    // 7936 and the second 7937.
    Bot bot(BotSettings{.careless = careless}, _seed * 7919 + 17 + _bots++, GroundBlocked(runtime),
            GroundPath(runtime));
    for (int i = 0; i < seconds * 60; ++i) {
        Sight sight = _reader.Read();
        if (done(sight)) {
            // Lifts the thumb, which would otherwise stay on the stick through the steps that
            // follow.
            _pad.Stick(std::nullopt, 0, false, std::nullopt);
            return;
        }
        Intent intent = bot.Decide(sight);
        // Not Frame(): it would call BeginFrame after the tap and lift the finger before the step.
        // Here the tap stays down for one step and is lifted on the next round.
        _pad.BeginFrame();
        _pad.Stick(sight.stickAnchor, sight.stickRadius, sight.stickHeld, intent.stick);
        if (intent.tap) _pad.Tap(*intent.tap);
        if (std::optional<std::string> halt = _frames.Halt()) throw WalkError(*halt);
        if (!_frames.Step(FrameSeconds)) throw WalkError("the game quit");
    }
    throw WalkError(std::string("the bot did not reach ") + what);
}

bool Walker::NewWeaponWindowOpen() {
    hf::SceneObject* o = Find("NewWeaponWindow");
    if (!o) return false;
    auto* window = o->GetComponent<hive::NewWeaponWindow>();
    // An object that is still active but whose window has closed does not count, so Sequence does
    // not go for its close button again.
    return window && !window->IsClosed();
}

// Searches only the active scene. TryGet may give nothing for a fake element, and when one object
// offers several buttons the last one wins.
hf::Button* Walker::LiftedButton() {
    hf::Button* lifted = nullptr;
    std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
        if (lifted || o.IsDestroyed() || !o.ActiveInHierarchy()) return;
        for (auto& c : o.Components())
            if (auto* step = dynamic_cast<hive::PressButtonTutorialViewer*>(c.get()))
                for (auto& fake : step->FakeElements())
                    if (hive::FakeElementViewer* f = fake.TryGet())
                        if (auto* b = f->Object().GetComponentInChildren<hf::Button>()) lifted = b;
        for (auto& child : o.Children()) walk(*child);
    };
    for (auto& root : _game.Rt().Scenes().Active().Roots()) walk(*root);
    return lifted;
}

void Walker::Sequence() {
    auto& ui = _game.Rt().Module<hf::UiModule>();
    // Without this pause, a sequence that starts a few frames late would be taken for one that has
    // ended, since the checks below return as soon as no routine runs.
    Wait(0.2);
    int steps = 0;
    bool roulette = false;
    // Counts passes, not frames: a pass that answers something plays many frames of its own, so
    // the limit of 7200 is 120 seconds only when each pass merely waits.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (NewWeaponWindowOpen()) {
            Wait(0.6);
            Look("new-weapon");
            Tap("NewWeaponWindow/Popup/Panel/CloseButton");
            continue;
        }
        // Looked at once and not tapped here; the flag lets later passes reach the checks below
        // while the window stays open.
        if (!roulette && Has("ChooseSkillWindow")) {
            Wait(2.5);
            Look("skill-roulette");
            roulette = true;
            continue;
        }
        if (hf::Button* button = LiftedButton()) {
            Wait(0.7);
            if (ButtonTapPoint(ui, *button)) {
                Look("tutorial-" + std::to_string(++steps));
                TapButton(*button);
                Wait(0.8);
                continue;
            }
        }
        if (!SequenceRuns() && !Has("ChooseSkillWindow")) return;
        if (!Has("LobbyHud") && !Has("LobbyHud_Tutorials")) return;
        Frame();
    }
    throw WalkError("the lobby's start-up sequence did not end");
}

// Unlike Find, this also enters inactive objects, so a routine counts wherever its object sits in
// the active scene.
bool Walker::SequenceRuns() {
    for (auto& root : _game.Rt().Scenes().Active().Roots()) {
        bool runs = false;
        std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
            for (auto& c : o.Components())
                if (c->TypeName() == "LobbyStartupInfoControl" && c->RunningRoutineCount() > 0) runs = true;
            for (auto& child : o.Children()) walk(*child);
        };
        walk(*root);
        if (runs) return true;
    }
    return false;
}

}  // namespace playtest
