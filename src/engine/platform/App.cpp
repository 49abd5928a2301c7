/*
 * Runs the loop that turns SDL events and termination signals into pointer input, keys, pauses and
 * quits, then steps the runtime and paces the frames. Each RunOnce handles events first, then a
 * quit, then a pause, and only then a frame, so a paused application can still be closed or
 * resumed. Events and signals only set flags or push input; the runtime itself is quit in one
 * place, in RunOnce. Without a window no events are read, and frames run on the platform's clock.
 */
#include "engine/platform/App.h"

#include "engine/platform/KeyboardInput.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Runtime.h"

namespace hf {

namespace {
volatile std::sig_atomic_t terminationSignal = 0;
// Only stores the number, since little else is allowed inside a signal handler; RunOnce does the
// logging and quitting later, on the loop's own thread.
extern "C" void OnTerminationSignal(int signal) {
    terminationSignal = signal;
}
// Bounds the wait of a paused pass, so that requests are pumped and signals noticed about ten
// times a second.
constexpr double PausedWaitSeconds = 0.1;
}  // namespace

/// SIGTERM and SIGINT end the loop cleanly while the app lives; the earlier handlers come back after it.
struct App::Signals {
    struct sigaction oldTerm {
    }, oldInt{};
    Signals() {
        // Clears a signal left over from an earlier App, which would otherwise end this one on its
        // first pass.
        terminationSignal = 0;
        // The struct keyword is needed because a function has the same name. The flags stay zero,
        // so a blocking system call may be cut short by the signal instead of restarting.
        struct sigaction sa {};
        sa.sa_handler = &OnTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, &oldTerm);
        sigaction(SIGINT, &sa, &oldInt);
    }
    ~Signals() {
        sigaction(SIGTERM, &oldTerm, nullptr);
        sigaction(SIGINT, &oldInt, nullptr);
    }
};

App::App(Runtime& runtime, IPlatform& platform, AppOptions options)
    : _runtime(runtime), _platform(platform), _options(std::move(options)) {
    if (!_options.headless) _window = std::make_unique<Window>(_options.window);
    _touch = _runtime.FindModule<TouchInput>();
    _http = _runtime.FindModule<HttpClient>();
    if (_touch && _window) _touch->SetScreen(_window->Metrics());
    // Installed last: if opening the window throws, the process still has its earlier handlers.
    _signals = std::make_unique<Signals>();
}

// Defined here because the unique_ptr needs the complete Signals type to destroy it. Members go in
// reverse order, so the old handlers are back before the window closes.
App::~App() = default;

bool App::TerminationPending() {
    return terminationSignal != 0;
}

void App::Run() {
    while (RunOnce()) {
    }
}

void App::Minimise() {
    // Both a minimised window and a move to the background lead here, so the message is logged
    // only when the state changes.
    if (!_runtime.IsPaused()) Log::Info("application paused");
    _runtime.SetPaused(true);
}

void App::Restore() {
    if (_runtime.IsPaused()) Log::Info("application resumed");
    _runtime.SetPaused(false);
}

bool App::RunOnce() {
    if (_ended) return false;
    if (_window) PollEvents();
    if (terminationSignal != 0) {
        Log::Info("signal {}: quitting", static_cast<int>(terminationSignal));
        // Cleared once taken up, which also makes TerminationPending false again; the quit itself
        // goes on through _quitAsked.
        terminationSignal = 0;
        RequestQuit();
    }
    if (_quitAsked || _runtime.QuitRequested()) {
        _runtime.Quit();
        _ended = true;
        return false;
    }
    if (_runtime.IsPaused()) {
        // No frames, but requests in flight still finish; the gap goes to the first frame after the resume.
        if (_http) _http->Pump();
        // With a null event SDL leaves what arrived in the queue, so a restore ends the wait early
        // and PollEvents handles it in the next pass.
        if (_window)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(PausedWaitSeconds * 1000));
        else
            _platform.Sleep(PausedWaitSeconds);
        return true;
    }
    int rate = _runtime.GetTime().targetFrameRate;
    // A rate of 60 gives about 0.0167 seconds; zero or less gives 0, which turns the pacing off
    // below.
    double frameLength = rate > 0 ? 1.0 / rate : 0.0;
    double start = _platform.MonotonicSeconds();
    // The first frame has no earlier start to measure from, so it gets the nominal length, or 0
    // without a target rate.
    double seconds = _firstFrame ? frameLength : start - _lastFrame;
    _firstFrame = false;
    _lastFrame = start;
    _runtime.Step(seconds);
    if (_window) _window->Swap();
    if (frameLength > 0) {
        // Measured from the start of the frame, so the step and the swap count: at 50 frames a
        // second, 6 ms of work leaves 14 ms to sleep. A frame that overran does not sleep, and the
        // next one gets the longer time.
        double left = start + frameLength - _platform.MonotonicSeconds();
        if (left > 0) _platform.Sleep(left);
    }
    return true;
}

void App::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(&e);
    // The window types text only while a text field holds the keyboard.
    if (auto* keys = _runtime.FindModule<KeyboardInput>(); keys && _window) {
        // Compared with SDL's own state so that text input is started or stopped only on a change,
        // not in every pass.
        bool typing = SDL_IsTextInputActive() == SDL_TRUE;
        if (keys->WantsText() && !typing) SDL_StartTextInput();
        if (!keys->WantsText() && typing) SDL_StopTextInput();
    }
}

void App::PushPointer(int id, Vec2 pixels, TouchPhase phase) {
    if (!_touch) return;
    _touch->Push(TouchEvent{id, _touch->Screen().PixelsToUnits(pixels), phase});
}

void App::ReleaseAllPointers() {
    // With the button and fingers forgotten, a release or motion that arrives later matches
    // nothing and is dropped in HandleEvent.
    _mouseDown = false;
    _fingers.clear();
    if (_touch) _touch->NotifyFocusLost();
}

void App::HandleEvent(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Minimise();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Restore();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    RequestQuit();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Minimise();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Restore();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    ReleaseAllPointers();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window goes first, so that the touch module gets the new metrics and
                    // converts later pointers with them.
                    _window->Resized();
                    if (_touch) _touch->SetScreen(_window->Metrics());
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches; the finger cases handle those, so taking
            // them here would count each touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if ((e.type == SDL_MOUSEBUTTONDOWN) == _mouseDown)
                break;  // a press or release we never saw begin
            _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            PushPointer(0, _window->PointsToPixels({e.button.x, e.button.y}),
                        _mouseDown ? TouchPhase::Began : TouchPhase::Ended);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            PushPointer(0, _window->PointsToPixels({e.motion.x, e.motion.y}), TouchPhase::Moved);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            ScreenMetrics screen = _window->Metrics();
            // SDL gives finger positions as fractions of the window: 0.5 on a width of 1080 pixels
            // is 540.
            Vec2 pixels{e.tfinger.x * static_cast<float>(screen.pixelWidth),
                        e.tfinger.y * static_cast<float>(screen.pixelHeight)};
            auto it = _fingers.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (it != _fingers.end()) break;
                int id = 1;  // the lowest free pointer id
                // With ids 1 and 3 taken, 1 is refused and 2 is free. Zero is never given out, as
                // it is the mouse.
                while (std::any_of(_fingers.begin(), _fingers.end(), [&](auto& f) { return f.second == id; }))
                    ++id;
                _fingers.emplace(e.tfinger.fingerId, id);
                PushPointer(id, pixels, TouchPhase::Began);
            } else if (it != _fingers.end()) {
                bool up = e.type == SDL_FINGERUP;
                // The id is read before the entry is erased; after that the next finger down may
                // get it again.
                PushPointer(it->second, pixels, up ? TouchPhase::Ended : TouchPhase::Moved);
                if (up) _fingers.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (auto* keys = _runtime.FindModule<KeyboardInput>()) {
                switch (e.key.keysym.sym) {
                    case SDLK_F1:
                        keys->PushKey(Key::F1);
                        break;
                    case SDLK_BACKSPACE:
                        keys->PushKey(Key::Backspace);
                        break;
                    case SDLK_RETURN:
                        keys->PushKey(Key::Enter);
                        break;
                    case SDLK_ESCAPE:
                        keys->PushKey(Key::Escape);
                        break;
                    default:
                        break;
                }
            }
            break;
        case SDL_TEXTINPUT:
            // Typed characters come this way, already composed by the system's keyboard layout,
            // while the key case above passes on only the few control keys.
            if (auto* keys = _runtime.FindModule<KeyboardInput>()) keys->PushText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace hf
